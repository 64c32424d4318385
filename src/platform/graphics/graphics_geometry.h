// Where the graphics screen's coordinate systems meet. Pixels: x 0..639 to
// the right, y 0..199 downward. Text cells: rows 1..25 and columns 1..80,
// each 8 x 8 pixels, as the text screen counts them. The shown picture:
// 640 x 400, each pixel row doubled, the old screen's proportions. Braille:
// one character per text cell. Everything that maps one onto another is
// here; the screen itself is graphics_screen.h.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tg {

constexpr int kGraphicsWidth = 640;
constexpr int kGraphicsHeight = 200;
constexpr int kCellPixels = 8;
constexpr int kGraphicsTextRows = kGraphicsHeight / kCellPixels;  // 25
constexpr int kGraphicsTextCols = kGraphicsWidth / kCellPixels;   // 80

constexpr bool onGraphicsScreen(int x, int y) {
  return x >= 0 && x < kGraphicsWidth && y >= 0 && y < kGraphicsHeight;
}
constexpr bool onTextGrid(int row, int col) {
  return row >= 1 && row <= kGraphicsTextRows && col >= 1 && col <= kGraphicsTextCols;
}
// Positions are kept within 16 bits, as the screen's coordinates were.
constexpr int toScreenRange(int v) { return std::clamp(v, -32768, 32767); }
// The top left pixel of a text cell.
constexpr int cellLeft(int col) { return (col - 1) * kCellPixels; }
constexpr int cellTop(int row) { return (row - 1) * kCellPixels; }

// The picture as shown and kept: every pixel row twice.
constexpr int kPictureWidth = kGraphicsWidth;
constexpr int kPictureHeight = 2 * kGraphicsHeight;
constexpr int pixelRowOfPictureRow(int pictureRow) { return pictureRow / 2; }

// Braille. A text cell of 8 x 8 pixels becomes one character of the
// U+2800 block, 2 x 4 dots; a dot stands for a block of 4 x 2 pixels and is
// set when any pixel of its block is set:
//
//   pixel x   0 1 2 3   4 5 6 7
//   y 0, 1    dot 1     dot 4      bit 0x01 | 0x08
//   y 2, 3    dot 2     dot 5          0x02 | 0x10
//   y 4, 5    dot 3     dot 6          0x04 | 0x20
//   y 6, 7    dot 7     dot 8          0x40 | 0x80
constexpr char32_t kBrailleBlank = U'\u2800';
constexpr int kDotBlockWidth = 4;
constexpr int kDotBlockHeight = 2;
constexpr std::uint8_t brailleDotBit(int dotCol, int dotRow) {
  constexpr std::uint8_t kBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  return kBits[dotRow][dotCol];
}

}  // namespace tg
