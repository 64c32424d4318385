#include "platform/devices/sixel.h"

#include <array>

#include "platform/devices/picture.h"

namespace tg {

namespace {

constexpr int kBandRows = 6;
constexpr char kNoDots = '?';  // the sixel character with no bit set

using Band = std::array<char, kPictureWidth>;

// The sixels of one colour in the band starting at picture row `top`: bit i
// of a column's value is picture row top + i, set where the pixel has that
// colour. Rows past the picture's bottom stay empty.
Band bandOf(const PixelPlane& plane, int top, bool colour) {
  Band band;
  for (int x = 0; x < kPictureWidth; ++x) {
    int bits = 0;
    for (int i = 0; i < kBandRows && top + i < kPictureHeight; ++i) {
      if (plane.get(x, pixelRowOfPictureRow(top + i)) == colour) bits |= 1 << i;
    }
    band[static_cast<std::size_t>(x)] = static_cast<char>(kNoDots + bits);
  }
  return band;
}

// Run-length coded; a run of empty sixels at the end is left out, as it
// paints nothing.
void appendBand(std::string& out, const Band& band) {
  std::size_t end = band.size();
  while (end > 0 && band[end - 1] == kNoDots) --end;
  for (std::size_t x = 0; x < end;) {
    std::size_t run = 1;
    while (x + run < end && band[x + run] == band[x]) ++run;
    if (run >= 4) {
      out += '!' + std::to_string(run) + band[x];
    } else {
      out.append(run, band[x]);
    }
    x += run;
  }
}

}  // namespace

std::string sixelPicture(const GraphicsScreen& screen) {
  const PixelPlane plane = composedPixels(screen);
  std::string out = "\x1bP0;1;0q\"1;1;" + std::to_string(kPictureWidth) + ";" + std::to_string(kPictureHeight);
  out += "#0;2;0;0;0#1;2;100;100;100";
  for (int top = 0; top < kPictureHeight; top += kBandRows) {
    if (top > 0) out += '-';
    for (int colour = 0; colour < 2; ++colour) {
      Band band = bandOf(plane, top, colour == 1);
      if (colour > 0) out += '$';
      out += '#' + std::to_string(colour);
      appendBand(out, band);
    }
  }
  out += "\x1b\\";
  return out;
}

}  // namespace tg
