#include "platform/devices/braille.h"

#include "platform/cp437.h"

namespace tg {

static_assert(kCellPixels == 8 && kDotBlockWidth == 4, "a cell is one byte, a dot column a nibble");

std::uint8_t brailleDots(const PixelPlane& pixels, int row, int col) {
  // A cell is one byte of the plane wide: its left nibble is the left dot
  // column, its right nibble the right one.
  std::uint8_t dots = 0;
  for (int line = 0; line < kCellPixels; ++line) {
    std::uint8_t bits = pixels.byteAt(cellLeft(col), cellTop(row) + line);
    if (bits & 0xF0) dots |= brailleDotBit(0, line / kDotBlockHeight);
    if (bits & 0x0F) dots |= brailleDotBit(1, line / kDotBlockHeight);
  }
  return dots;
}

BrailleFrame brailleFrame(const GraphicsScreen& screen) {
  BrailleFrame frame;
  for (int row = 1; row <= kGraphicsTextRows; ++row) {
    for (int col = 1; col <= kGraphicsTextCols; ++col) {
      char32_t& cell = frame[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
      if (std::optional<std::uint8_t> ch = screen.textAt(row, col)) {
        cell = cp437ToUnicode(*ch);
      } else {
        std::uint8_t dots = brailleDots(screen.pixels(), row, col);
        cell = dots == 0 ? U' ' : kBrailleBlank + dots;
      }
    }
  }
  return frame;
}

char32_t brailleAsAscii(char32_t ch) {
  if (ch < kBrailleBlank || ch > kBrailleBlank + 0xFF) return ch;
  // Upper half: dots 1, 2, 4, 5 (y 0..3); lower half: dots 3, 6, 7, 8.
  const auto dots = static_cast<std::uint8_t>(ch - kBrailleBlank);
  const bool upper = (dots & 0x1B) != 0, lower = (dots & 0xE4) != 0;
  if (upper && lower) return U':';
  if (upper) return U'\'';
  return lower ? U'.' : U' ';
}

std::string brailleFrameText(const BrailleFrame& frame) {
  std::string text;
  for (const auto& row : frame) {
    for (char32_t ch : row) appendUtf8(text, ch);
    text += "\r\n";
  }
  return text;
}

}  // namespace tg
