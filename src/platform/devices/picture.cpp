#include "platform/devices/picture.h"

#include "platform/graphics/font8x8.h"

namespace tg {

PixelPlane composedPixels(const GraphicsScreen& screen) {
  PixelPlane plane = screen.pixels();
  for (int row = 1; row <= kGraphicsTextRows; ++row) {
    for (int col = 1; col <= kGraphicsTextCols; ++col) {
      std::optional<std::uint8_t> ch = screen.textAt(row, col);
      if (!ch) continue;
      // A cell is one byte wide, so each glyph row is one byte of the plane.
      GlyphRows glyph = glyphRows(*ch);
      const int x = cellLeft(col);
      for (int line = 0; line < kCellPixels; ++line) {
        const int y = cellTop(row) + line;
        plane.setByte(x, y, static_cast<std::uint8_t>(plane.byteAt(x, y) | glyph[static_cast<std::size_t>(line)]));
      }
    }
  }
  return plane;
}

}  // namespace tg
