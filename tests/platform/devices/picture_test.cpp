// The project's 8 x 8 font and the picture it draws the text layer into.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/graphics/font8x8.h"
#include "platform/devices/picture.h"

namespace tg {
namespace {

bool blank(const GlyphRows& glyph) {
  for (std::uint8_t row : glyph)
    if (row != 0) return false;
  return true;
}

TEST(FontTest, EveryPrintableCharacterHasAGlyphOfItsOwn) {
  std::set<GlyphRows> seen;
  const GlyphRows box = glyphRows(0);
  for (int ch = 33; ch <= 126; ++ch) {
    SCOPED_TRACE(std::string(1, static_cast<char>(ch)));
    GlyphRows glyph = glyphRows(static_cast<std::uint8_t>(ch));
    EXPECT_FALSE(blank(glyph));
    EXPECT_NE(glyph, box);
    EXPECT_TRUE(seen.insert(glyph).second) << "same glyph as another character";
  }
  EXPECT_TRUE(blank(glyphRows(' ')));
}

TEST(FontTest, OtherBytesShowTheBox) {
  const GlyphRows box = glyphRows(0);
  EXPECT_FALSE(blank(box));
  for (int ch : {1, 31, 127, 128, 0xC4, 255}) {
    SCOPED_TRACE(ch);
    EXPECT_EQ(glyphRows(static_cast<std::uint8_t>(ch)), box);
  }
}

TEST(FontTest, GlyphsShapesReadAsTheirCharacters) {
  // A few glyphs drawn out, to catch a group shifted by one or a row out of place.
  EXPECT_EQ(glyphRows('1'), (GlyphRows{0x10, 0x30, 0x10, 0x10, 0x10, 0x10, 0x38, 0x00}));
  EXPECT_EQ(glyphRows('-'), (GlyphRows{0x00, 0x00, 0x00, 0x7C, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(glyphRows('.'), (GlyphRows{0x00, 0x00, 0x00, 0x00, 0x00, 0x18, 0x18, 0x00}));
  EXPECT_EQ(glyphRows('L'), (GlyphRows{0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x7C, 0x00}));
  EXPECT_EQ(glyphRows('~'), (GlyphRows{0x00, 0x00, 0x20, 0x54, 0x08, 0x00, 0x00, 0x00}));
}

TEST(PictureTest, PrintedCellsShowTheirGlyphsOverThePixels) {
  GraphicsScreen screen;
  screen.printAt(3, 5, "L");
  screen.drawLine({32, 20}, {39, 20});  // crosses the cell's row 4 after the text
  screen.setPixel(100, 100);
  const PixelPlane picture = composedPixels(screen);
  const GlyphRows l = glyphRows('L');
  for (int line = 0; line < 8; ++line) {
    SCOPED_TRACE(line);
    const std::uint8_t expected = line == 4 ? 0xFF : l[static_cast<std::size_t>(line)];
    EXPECT_EQ(picture.byteAt(32, 16 + line), expected);
  }
  EXPECT_TRUE(picture.get(100, 100));
  EXPECT_FALSE(picture.get(101, 100));
}

}  // namespace
}  // namespace tg
