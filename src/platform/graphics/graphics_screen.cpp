#include "platform/graphics/graphics_screen.h"

#include <cstdlib>

#include "platform/failure.h"

namespace tg {

bool PixelPlane::get(int x, int y) const {
  if (!onGraphicsScreen(x, y)) return false;
  return (bytes_[index(x, y)] >> (7 - x % 8)) & 1;
}

void PixelPlane::set(int x, int y, bool on) {
  if (!onGraphicsScreen(x, y)) return;
  std::uint8_t& byte = bytes_[index(x, y)];
  const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
  byte = static_cast<std::uint8_t>(on ? byte | bit : byte & ~bit);
}

void GraphicsScreen::clear() {
  pixels_.clear();
  text_ = blankText();
}

// Bresenham's walk from `from` to `to`, one pixel per step along the longer
// axis; the direction matters only for where the dash pattern starts.
void GraphicsScreen::drawLine(PixelPoint from, PixelPoint to, Dash& dash) {
  int x = toScreenRange(from.x), y = toScreenRange(from.y);
  const int x1 = toScreenRange(to.x), y1 = toScreenRange(to.y);
  const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
  const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    if ((dash.pattern >> (15 - dash.next)) & 1) pixels_.set(x, y);
    dash.next = (dash.next + 1) % 16;
    if (x == x1 && y == y1) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void GraphicsScreen::drawLine(PixelPoint from, PixelPoint to) {
  Dash solid;
  drawLine(from, to, solid);
}

void GraphicsScreen::printAt(int row, int col, std::string_view text) {
  if (!onTextGrid(row, col)) throw Failure(failures::kIllegalCall, "graphics text position off the screen");
  for (char ch : text) {
    if (col > kGraphicsTextCols) return;
    for (int y = cellTop(row); y < cellTop(row) + kCellPixels; ++y)
      for (int x = cellLeft(col); x < cellLeft(col) + kCellPixels; ++x) pixels_.set(x, y, false);
    text_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] = static_cast<std::uint8_t>(ch);
    ++col;
  }
}

std::optional<std::uint8_t> GraphicsScreen::textAt(int row, int col) const {
  if (!onTextGrid(row, col)) return std::nullopt;
  std::int16_t ch = text_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
  if (ch == kNoText) return std::nullopt;
  return static_cast<std::uint8_t>(ch);
}

}  // namespace tg
