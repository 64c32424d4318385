// The sixel picture, decoded back to pixels here and compared with the
// screen as seen: each pixel row twice, the text drawn in.
#include "platform/devices/sixel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/devices/picture.h"

namespace tg {
namespace {

// A small sixel decoder for the subset a picture may use: raster
// attributes, colour definitions and choices, "!" repeats, "$" and "-".
struct DecodedSixel {
  int width = 0, height = 0;                  // from the raster attributes
  std::map<int, std::vector<int>> colours;    // register -> its definition
  std::vector<int> pixels;                    // colour register, -1 unpainted
  bool complete = false;                      // ended by ESC backslash
  std::string error;
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

DecodedSixel decodeSixel(const std::string& s) {
  DecodedSixel d;
  std::size_t i = 0;
  auto fail = [&](const std::string& why) {
    d.error = why + " at byte " + std::to_string(i);
    return d;
  };
  auto numbers = [&] {
    std::vector<int> values{0};
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == ';')) {
      if (s[i] == ';') {
        values.push_back(0);
      } else {
        values.back() = values.back() * 10 + (s[i] - '0');
      }
      ++i;
    }
    return values;
  };
  if (s.compare(0, 2, "\x1bP") != 0) return fail("no DCS");
  i = 2;
  numbers();
  if (i >= s.size() || s[i++] != 'q') return fail("no q");
  int x = 0, band = 0, colour = 0;
  while (i < s.size()) {
    char c = s[i++];
    if (c == '"') {
      std::vector<int> raster = numbers();
      if (raster.size() != 4) return fail("raster");
      d.width = raster[2];
      d.height = raster[3];
      d.pixels.assign(static_cast<std::size_t>(d.width * d.height), -1);
    } else if (c == '#') {
      std::vector<int> values = numbers();
      colour = values[0];
      if (values.size() > 1) d.colours[colour] = std::vector<int>(values.begin() + 1, values.end());
    } else if (c == '$') {
      x = 0;
    } else if (c == '-') {
      x = 0;
      ++band;
    } else if (c == '!' || (c >= '?' && c <= '~')) {
      int repeat = 1;
      if (c == '!') {
        repeat = numbers()[0];
        if (i >= s.size()) return fail("repeat at the end");
        c = s[i++];
        if (c < '?' || c > '~') return fail("repeat without a sixel");
      }
      for (int r = 0; r < repeat; ++r, ++x) {
        for (int bit = 0; bit < 6; ++bit) {
          if (!((c - '?') >> bit & 1)) continue;
          int y = band * 6 + bit;
          if (x >= d.width || y >= d.height) return fail("paints outside the raster");
          d.pixels[static_cast<std::size_t>(y * d.width + x)] = colour;
        }
      }
    } else if (c == '\x1b') {
      d.complete = i < s.size() && s[i] == '\\' && i + 1 == s.size();
      return d;
    } else {
      return fail(std::string("unexpected byte ") + std::to_string(static_cast<unsigned char>(c)));
    }
  }
  return fail("no end");
}

// A screen with a bit of everything: lines, text, a dense area with no runs.
GraphicsScreen sampleScreen() {
  GraphicsScreen screen;
  screen.drawLine({64, 0}, {64, 167});
  screen.drawLine({64, 167}, {639, 167});
  Dash dash{0xCCCC};
  screen.drawLine({70, 10}, {600, 150}, dash);
  for (int y = 180; y < 199; ++y)
    for (int x = (y % 2); x < 200; x += 2) screen.setPixel(x, y);
  screen.printAt(1, 60, "X-scale Times 10E  1");
  screen.printAt(23, 6, " 0.00");
  screen.setPixel(639, 199);
  return screen;
}

void expectDecodesTo(const GraphicsScreen& screen) {
  const DecodedSixel d = decodeSixel(sixelPicture(screen));
  ASSERT_EQ(d.error, "");
  EXPECT_TRUE(d.complete);
  ASSERT_EQ(d.width, 640);
  ASSERT_EQ(d.height, 400);
  EXPECT_EQ(d.colours.at(0), (std::vector<int>{2, 0, 0, 0}));        // black
  EXPECT_EQ(d.colours.at(1), (std::vector<int>{2, 100, 100, 100}));  // white
  const PixelPlane seen = composedPixels(screen);
  int wrong = 0;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int expected = seen.get(x, y / 2) ? 1 : 0;
      if (d.at(x, y) != expected && wrong++ < 5) ADD_FAILURE() << "pixel " << x << "," << y << " is " << d.at(x, y);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(SixelTest, DecodesToTheScreenWithRowsDoubled) {
  {
    SCOPED_TRACE("empty screen");
    expectDecodesTo(GraphicsScreen());
  }
  {
    SCOPED_TRACE("chart-like screen");
    expectDecodesTo(sampleScreen());
  }
  {
    SCOPED_TRACE("every pixel set");
    GraphicsScreen full;
    for (int y = 0; y < kGraphicsHeight; ++y) full.drawLine({0, y}, {639, y});
    expectDecodesTo(full);
  }
}

TEST(SixelTest, RunsAreSentAsRepeats) {
  // An empty screen is 67 bands of one black run each.
  const std::string empty = sixelPicture(GraphicsScreen());
  EXPECT_LT(empty.size(), 2000u);
  EXPECT_NE(empty.find("#0!640~"), std::string::npos);
}

}  // namespace
}  // namespace tg
