// The framebuffer itself: pixel layout, lines with their dash patterns,
// and the text layer.
#include "platform/graphics/graphics_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/failure.h"

namespace tg {
namespace {

// The pixels x0..x1 of row y as "#" and ".".
std::string rowPixels(const GraphicsScreen& screen, int y, int x0, int x1) {
  std::string text;
  for (int x = x0; x <= x1; ++x) text += screen.pixel(x, y) ? '#' : '.';
  return text;
}

TEST(PixelPlaneTest, LeftmostPixelIsTheMostSignificantBit) {
  PixelPlane plane;
  plane.set(0, 0);
  plane.set(9, 1);
  plane.set(639, 199);
  EXPECT_EQ(plane.byteAt(0, 0), 0x80);
  EXPECT_EQ(plane.byteAt(8, 1), 0x40);
  EXPECT_EQ(plane.byteAt(632, 199), 0x01);
  plane.set(9, 1, false);
  EXPECT_EQ(plane.byteAt(8, 1), 0x00);
}

TEST(PixelPlaneTest, OffThePlaneIsIgnoredAndReadsAsOff) {
  PixelPlane plane;
  const PixelPlane empty;
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {640, 0}, {0, 200}, {-5000, 90000}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    plane.set(x, y);
    EXPECT_FALSE(plane.get(x, y));
  }
  EXPECT_EQ(plane, empty);
}

TEST(GraphicsLineTest, BothEndsAreDrawnInEveryDirection) {
  struct Case {
    PixelPoint from, to;
    std::vector<PixelPoint> on;
  } cases[] = {
      {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
      {{6, 5}, {2, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
      {{3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
      {{7, 7}, {7, 7}, {{7, 7}}},
      {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},  // ties step across
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " to " + std::to_string(c.to.x) + "," +
                 std::to_string(c.to.y));
    GraphicsScreen screen;
    screen.drawLine(c.from, c.to);
    int count = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) count += screen.pixel(x, y);
    EXPECT_EQ(count, static_cast<int>(c.on.size()));
    for (PixelPoint p : c.on) EXPECT_TRUE(screen.pixel(p.x, p.y)) << p.x << "," << p.y;
  }
}

TEST(GraphicsLineTest, PartsOffTheScreenAreCutAndHugeLinesEnd) {
  GraphicsScreen screen;
  screen.drawLine({-10, 5}, {3, 5});
  EXPECT_EQ(rowPixels(screen, 5, 0, 4), "####.");
  // Coordinates beyond the 16-bit range are taken into it first.
  screen.drawLine({-2000000000, 100}, {2000000000, 100});
  EXPECT_TRUE(screen.pixel(0, 100));
  EXPECT_TRUE(screen.pixel(639, 100));
}

TEST(GraphicsLineTest, DashPatternRunsFromTheMostSignificantBitOnePixelAStep) {
  struct Case {
    std::uint16_t pattern;
    std::string first32;
  } cases[] = {
      {0xFFFF, "################################"},
      {0xCCCC, "##..##..##..##..##..##..##..##.."},
      {0xFF00, "########........########........"},
      {0xB000, "#.##............#.##............"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    GraphicsScreen screen;
    Dash dash{c.pattern};
    screen.drawLine({10, 3}, {41, 3}, dash);
    EXPECT_EQ(rowPixels(screen, 3, 10, 41), c.first32);
    // The same along a diagonal: one bit per step, not per unit of length.
    GraphicsScreen diagonal;
    Dash again{c.pattern};
    diagonal.drawLine({0, 0}, {31, 31}, again);
    std::string steps;
    for (int i = 0; i < 32; ++i) steps += diagonal.pixel(i, i) ? '#' : '.';
    EXPECT_EQ(steps, c.first32);
  }
}

TEST(GraphicsLineTest, DashGoesOnAlongAPolyline) {
  GraphicsScreen screen;
  Dash dash{0xFF00};
  screen.drawLine({0, 0}, {4, 0}, dash);   // bits 0..4
  screen.drawLine({5, 0}, {11, 0}, dash);  // bits 5..11
  EXPECT_EQ(rowPixels(screen, 0, 0, 11), "########....");
  EXPECT_EQ(dash.next, 12);
  // A fresh Dash starts again at the first bit.
  Dash fresh{0xFF00};
  screen.drawLine({0, 1}, {11, 1}, fresh);
  EXPECT_EQ(rowPixels(screen, 1, 0, 11), "########....");
}

TEST(GraphicsTextTest, TextIsKeptByCellAndCutAtColumn80) {
  GraphicsScreen screen;
  screen.printAt(25, 78, "ABCDE");
  EXPECT_EQ(screen.textAt(25, 78), 'A');
  EXPECT_EQ(screen.textAt(25, 80), 'C');
  EXPECT_FALSE(screen.textAt(25, 77));
  EXPECT_FALSE(screen.textAt(24, 78));
  screen.printAt(1, 1, std::string("\xC4 ", 2));  // code page 437 bytes, and a space is text too
  EXPECT_EQ(screen.textAt(1, 1), 0xC4);
  EXPECT_EQ(screen.textAt(1, 2), ' ');
  screen.clear();
  EXPECT_FALSE(screen.textAt(25, 78));
  EXPECT_FALSE(screen.textAt(1, 2));
}

TEST(GraphicsTextTest, ACharacterReplacesItsCellsPixelsAndLaterLinesCrossIt) {
  GraphicsScreen screen;
  screen.drawLine({0, 12}, {30, 12});
  screen.printAt(2, 2, "x");  // the cell of pixels x 8..15, y 8..15
  EXPECT_EQ(rowPixels(screen, 12, 6, 17), "##........##");
  screen.drawLine({0, 9}, {30, 9});
  EXPECT_EQ(rowPixels(screen, 9, 6, 17), "############");
}

TEST(GraphicsTextTest, APositionOffTheGridIsAnIllegalCall) {
  GraphicsScreen screen;
  for (auto [row, col] : std::vector<std::pair<int, int>>{{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
    SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
    try {
      screen.printAt(row, col, "A");
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), 5);
    }
    EXPECT_FALSE(screen.textAt(row, col));
  }
}

}  // namespace
}  // namespace tg
