// The graphics screen: a 640 x 200 one-bit framebuffer with a text layer of
// 80 x 25 cells of 8 x 8 pixels. Drawing is plain memory; showing the
// screen is the platform's job (Platform::showGraphics), and the picture as
// seen, with the text drawn in, is built by picture.h. Coordinates and the
// cell layout are in graphics_geometry.h; the point-symbol macros in
// draw_macro.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/graphics/graphics_geometry.h"

namespace tg {

// 640 x 200 one-bit pixels, 80 bytes a row. Pixel x of row y is bit
// 7 - x % 8 of byte x / 8: the leftmost pixel of a byte is its most
// significant bit, as on the old screen.
class PixelPlane {
 public:
  static constexpr int kRowBytes = kGraphicsWidth / 8;

  bool get(int x, int y) const;             // off the plane reads as off
  void set(int x, int y, bool on = true);   // off the plane is ignored
  void clear() { bytes_.fill(0); }
  // The eight pixels x..x+7 of row y (x a multiple of 8, on the plane) as
  // one byte, leftmost first.
  std::uint8_t byteAt(int x, int y) const { return bytes_[index(x, y)]; }
  void setByte(int x, int y, std::uint8_t bits) { bytes_[index(x, y)] = bits; }
  bool operator==(const PixelPlane&) const = default;

 private:
  static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * kRowBytes + x / 8); }

  std::array<std::uint8_t, kRowBytes * kGraphicsHeight> bytes_{};
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// A line's 16-bit dash pattern and how far along it the drawing is. The
// most significant bit comes first; every pixel a line plots (one per step
// along its longer axis, both ends included) takes the next bit, set bits
// drawn. A line drawn with the same Dash as the one before goes on where
// that one stopped, so a pattern runs on along a polyline of short lines.
struct Dash {
  std::uint16_t pattern = 0xFFFF;
  int next = 0;  // the bit for the next pixel, 0 = most significant
};

class GraphicsScreen {
 public:
  // All pixels off, no text.
  void clear();
  void setPixel(int x, int y) { pixels_.set(x, y); }
  bool pixel(int x, int y) const { return pixels_.get(x, y); }
  const PixelPlane& pixels() const { return pixels_; }

  // A line from `from` to `to`, both ends included; what lies off the
  // screen is not drawn. Coordinates are taken into the 16-bit range of
  // screen positions first, so no line is longer than 65536 steps.
  void drawLine(PixelPoint from, PixelPoint to, Dash& dash);
  void drawLine(PixelPoint from, PixelPoint to);  // solid

  // Code page 437 text from (row, col) to the right; what would pass
  // column 80 is cut. As on the old screen a character replaces its cell's
  // pixels; lines drawn afterwards cross it. A position off the 25 x 80
  // grid is an illegal call (Failure 5).
  void printAt(int row, int col, std::string_view text);
  // The character printed in a cell, if any was.
  std::optional<std::uint8_t> textAt(int row, int col) const;

 private:
  static constexpr std::int16_t kNoText = -1;

  PixelPlane pixels_;
  std::array<std::array<std::int16_t, kGraphicsTextCols>, kGraphicsTextRows> text_ = blankText();

  static constexpr std::array<std::array<std::int16_t, kGraphicsTextCols>, kGraphicsTextRows> blankText() {
    std::array<std::array<std::int16_t, kGraphicsTextCols>, kGraphicsTextRows> text{};
    for (auto& row : text) row.fill(kNoText);
    return text;
  }
};

}  // namespace tg
