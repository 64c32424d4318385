// The braille view of the graphics screen: which dot a pixel sets, text
// before dots, and the bytes a frame costs.
#include "platform/devices/braille.h"

#include <gtest/gtest.h>

#include <string>

namespace tg {
namespace {

TEST(BrailleTest, EachDotStandsForABlockOfFourByTwoPixels) {
  struct Case {
    int x, y;  // within the cell
    std::uint8_t dot;
  } cases[] = {
      {0, 0, 0x01}, {3, 1, 0x01},  // dot 1
      {0, 2, 0x02}, {2, 3, 0x02},  // dot 2
      {1, 4, 0x04}, {3, 5, 0x04},  // dot 3
      {0, 6, 0x40}, {3, 7, 0x40},  // dot 7
      {4, 0, 0x08}, {7, 1, 0x08},  // dot 4
      {5, 2, 0x10}, {7, 3, 0x10},  // dot 5
      {4, 4, 0x20}, {6, 5, 0x20},  // dot 6
      {4, 6, 0x80}, {7, 7, 0x80},  // dot 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    GraphicsScreen screen;
    screen.setPixel(cellLeft(7) + c.x, cellTop(4) + c.y);
    EXPECT_EQ(brailleDots(screen.pixels(), 4, 7), c.dot);
    EXPECT_EQ(brailleFrame(screen)[3][6], kBrailleBlank + c.dot);
    EXPECT_EQ(brailleDots(screen.pixels(), 4, 8), 0);  // the neighbour has nothing
  }
}

TEST(BrailleTest, TextShowsBeforeDotsAndEmptyCellsAreSpaces) {
  GraphicsScreen screen;
  screen.drawLine({0, 0}, {639, 0});
  screen.printAt(1, 2, std::string("A\xC4", 2));
  screen.drawLine({8, 3}, {15, 3});  // through the text cell: the character still shows
  for (int y = cellTop(25); y < cellTop(25) + 8; ++y) screen.drawLine({0, y}, {7, y});
  const BrailleFrame frame = brailleFrame(screen);
  EXPECT_EQ(frame[0][0], kBrailleBlank + 0x09);  // dots 1 and 4: the top line
  EXPECT_EQ(frame[0][1], U'A');
  EXPECT_EQ(frame[0][2], U'\u2500');  // code page 437 box drawing
  EXPECT_EQ(frame[0][3], kBrailleBlank + 0x09);
  EXPECT_EQ(frame[1][0], U' ');
  EXPECT_EQ(frame[24][0], U'\u28FF');
}

TEST(BrailleTest, AFrameOfFullCellsIsThreeBytesACell) {
  GraphicsScreen full;
  for (int y = 0; y < kGraphicsHeight; ++y) full.drawLine({0, y}, {639, y});
  const std::string text = brailleFrameText(brailleFrame(full));
  EXPECT_EQ(text.size(), 25u * (80 * 3 + 2));
  EXPECT_EQ(text.substr(0, 3), "\xE2\xA3\xBF");  // U+28FF
  EXPECT_EQ(brailleFrameText(brailleFrame(GraphicsScreen())).size(), 25u * 82);
}

// Where the locale cannot write braille, a cell's dots show as one ASCII
// character by the half of the cell they are in.
TEST(BrailleTest, DotsAsAsciiByTheirHalfOfTheCell) {
  struct Case {
    char32_t glyph;
    char32_t ascii;
  } cases[] = {
      {kBrailleBlank, U' '},          {kBrailleBlank + 0x01, U'\''},  // dot 1
      {kBrailleBlank + 0x10, U'\''},  // dot 5
      {kBrailleBlank + 0x04, U'.'},   {kBrailleBlank + 0x80, U'.'},   // dots 3 and 8
      {kBrailleBlank + 0x41, U':'},   {U'\u28FF', U':'},
      {U'A', U'A'},                   {U'\u2500', U'\u2500'},  // text comes back as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.glyph));
    EXPECT_EQ(brailleAsAscii(c.glyph), c.ascii);
  }
}

}  // namespace
}  // namespace tg
