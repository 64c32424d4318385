// The renderer on the framebuffer: axes, ticks, labels and scale notes of
// the worked ranges, the styles, patterns and symbols of the series, grids,
// titles, and the charts it refuses without drawing.
#include "graph/render_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "graph/axis_text.h"
#include "platform/graphics/draw_macro.h"

namespace tg {
namespace {

struct Point {
  float x, y;
};

constexpr float kBoth = 0, kLine = 1, kSymbols = 2;

void setSeries(SeriesTable& table, int slot, const std::vector<Point>& points, float style) {
  auto s = static_cast<std::size_t>(slot);
  table.seriesX[0][s] = static_cast<float>(points.size());
  table.seriesY[0][s] = style;
  for (std::size_t i = 0; i < points.size(); ++i) {
    table.seriesX[i + 1][s] = points[i].x;
    table.seriesY[i + 1][s] = points[i].y;
  }
}

// `length` cells of a text row; a cell nothing was printed in shows "~".
std::string textRun(const GraphicsScreen& screen, int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length; ++c) {
    std::optional<std::uint8_t> ch = screen.textAt(row, c);
    text += ch ? static_cast<char>(*ch) : '~';
  }
  return text;
}

class RenderGraphTest : public ::testing::Test {
 protected:
  GraphResult render(int seriesCount, int grid = 0, std::string_view xTitle = "", std::string_view yTitle = "") {
    return renderGraph(xTitle, yTitle, table_, seriesCount, grid, screen_);
  }
  bool on(int x, int y) const { return screen_.pixel(x, y); }

  SeriesTable table_;
  GraphicsScreen screen_;
};

TEST_F(RenderGraphTest, AxesRunFromTheTopAndToTheRightEdge) {
  setSeries(table_, 0, {{0, 0}, {10, 10}}, kSymbols);
  ASSERT_TRUE(render(1).drawn());
  EXPECT_TRUE(on(64, 0));
  EXPECT_TRUE(on(64, 167));
  EXPECT_TRUE(on(639, 167));
  EXPECT_FALSE(on(63, 167));
  EXPECT_FALSE(on(70, 0));  // past the top Y tick
  EXPECT_FALSE(on(639, 168));
}

TEST_F(RenderGraphTest, DataFrom0To50HasTicksEvery5AndBothScaleNotes) {
  setSeries(table_, 0, {{0, 0}, {50, 50}}, kSymbols);
  GraphResult r = render(1);
  ASSERT_TRUE(r.drawn());
  EXPECT_FLOAT_EQ(r.xAxis.step, 5);
  EXPECT_FLOAT_EQ(r.yAxis.max, 50);
  EXPECT_EQ(textRun(screen_, 1, 60, 21), "X-scale Times 10E  1~");
  EXPECT_EQ(textRun(screen_, 2, 60, 21), "Y-scale Times 10E  1~");
  // X labels every 7 columns from column 6 on row 23, Y labels down column 4.
  EXPECT_EQ(textRun(screen_, 23, 6, 75),
            " 0.00~~ 0.50~~ 1.00~~ 1.50~~ 2.00~~ 2.50~~ 3.00~~ 3.50~~ 4.00~~ 4.50~~ 5.00");
  EXPECT_EQ(textRun(screen_, 21, 4, 5), " 0.00");
  EXPECT_EQ(textRun(screen_, 19, 4, 5), " 0.50");
  EXPECT_EQ(textRun(screen_, 1, 4, 5), " 5.00");
  EXPECT_EQ(textRun(screen_, 20, 4, 5), "~~~~~");
  // The tick of 5 on X: x = 64 + 56.5, the half going to the even pixel.
  EXPECT_TRUE(on(120, 163));
  EXPECT_TRUE(on(120, 166));
  EXPECT_FALSE(on(120, 162));
  EXPECT_FALSE(on(121, 164));
  // The tick of 5 on Y: y = 167 - 16.7.
  EXPECT_TRUE(on(68, 150));
  EXPECT_FALSE(on(69, 150));
  EXPECT_FALSE(on(66, 151));
}

TEST_F(RenderGraphTest, DataFrom0To7Point3NeedsNoScaleNote) {
  setSeries(table_, 0, {{0, 0}, {7.3f, 7.3f}}, kSymbols);
  GraphResult r = render(1);
  ASSERT_TRUE(r.drawn());
  EXPECT_FLOAT_EQ(r.xAxis.max, 7.8125f);
  EXPECT_EQ(r.xExponent, 0);
  EXPECT_EQ(textRun(screen_, 1, 60, 20), std::string(20, '~'));
  EXPECT_EQ(textRun(screen_, 2, 60, 20), std::string(20, '~'));
  EXPECT_EQ(textRun(screen_, 23, 6, 75),
            " 0.00~~ 0.78~~ 1.56~~ 2.34~~ 3.13~~ 3.91~~ 4.69~~ 5.47~~ 6.25~~ 7.03~~ 7.81");
}

TEST_F(RenderGraphTest, ScaleNotesFollowTheAxisMaximum) {
  struct Case {
    const char* what;
    float lo, hi;
    const char* note;        // row 1 from column 60, "" for none
    const char* firstLabel;  // row 23, column 6
    const char* lastLabel;   // row 23, column 76
  } cases[] = {
      // In single precision 0.01 * 2 * 2 * 1.25 falls just short of 0.05,
      // so 0.5 lies beyond that axis and the step grows once more.
      {"maximum between 0.1 and 1", 0, 0.5f, "X-scale Times 10E -1", " 0.00", " 6.25"},
      {"negative data", -3, 17, "X-scale Times 10E  1", "-0.40", " 3.60"},
      {"a maximum of exactly 0", -10, 0, "", "%-10", " 0.00"},
      {"thousands", 0, 4000, "X-scale Times 10E  3", " 0.00", " 4.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table_ = {};
    setSeries(table_, 0, {{c.lo, 0}, {c.hi, 1}}, kSymbols);
    ASSERT_TRUE(render(1).drawn());
    const std::string note = c.note;
    EXPECT_EQ(textRun(screen_, 1, 60, 20), note.empty() ? std::string(20, '~') : note);
    EXPECT_EQ(textRun(screen_, 23, 6, static_cast<int>(std::string(c.firstLabel).size())), c.firstLabel);
    EXPECT_EQ(textRun(screen_, 23, 76, 5), c.lastLabel);
  }
}

// Four points; the middle two make a level line from (290, 67) to (403, 67).
TEST_F(RenderGraphTest, StylesDrawLinesSymbolsOrBoth) {
  struct Case {
    const char* what;
    float style;
    bool line, symbols;
  } cases[] = {{"both", kBoth, true, true}, {"line", kLine, true, false}, {"symbols", kSymbols, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table_ = {};
    setSeries(table_, 0, {{0, 0}, {4, 6}, {6, 6}, {10, 10}}, c.style);
    ASSERT_TRUE(render(1).drawn());
    EXPECT_EQ(on(346, 67), c.line);
    EXPECT_EQ(on(286, 65), c.symbols);  // corners of the rectangle at (290, 67)
    EXPECT_EQ(on(294, 65), c.symbols);
    EXPECT_EQ(on(407, 69), c.symbols);  // and at (403, 67)
    EXPECT_EQ(on(66, 169), c.symbols);  // the first point's, below the X axis
    EXPECT_TRUE(on(403, 67));           // the point itself, either way
  }
}

// Series s alone on the level y = 5 (pixel row 84), a second series of
// symbols giving the bounds 0..10.
void levelLine(SeriesTable& table, int slot) {
  setSeries(table, slot, {{0, 5}, {10, 5}}, kLine);
  setSeries(table, slot == 0 ? 1 : 0, {{0, 0}, {10, 10}}, kSymbols);
}

TEST_F(RenderGraphTest, EachSeriesHasItsOwnDashPattern) {
  const std::uint16_t patterns[] = {0xFFFF, 0xCCCC, 0xFF00, 0xB000};
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    table_ = {};
    levelLine(table_, slot);
    ASSERT_TRUE(render(std::max(slot, 1) + 1).drawn());
    // From x = 69 on, past the Y tick at this height; the pattern started at x = 64.
    for (int x = 69; x < 64 + 48; ++x) {
      const bool bit = (patterns[slot] >> (15 - (x - 64) % 16)) & 1;
      EXPECT_EQ(on(x, 84), bit) << "x " << x;
    }
  }
}

TEST_F(RenderGraphTest, EachSeriesHasItsOwnSymbol) {
  const char* symbols[] = {"BU2R4D4L8U4R4BD2", "BD3L6M+6,-6M+6,+6L6BU3", "BD4M+6,-4M-6,-4M-6,+4M+6,+4BU4",
                           "BD3M+5,-2U3M-5,-2M-5,+2D3M+5,+2BU3"};
  const PixelPoint at{346, 84};  // (5, 5): both halves go to the even pixel
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    table_ = {};
    setSeries(table_, slot == 0 ? 1 : 0, {{0, 0}, {10, 10}}, kSymbols);
    setSeries(table_, slot, {{5, 5}}, kSymbols);
    ASSERT_TRUE(render(std::max(slot, 1) + 1).drawn());
    GraphicsScreen expected;
    drawMacro(expected, at, symbols[slot]);
    expected.setPixel(at.x, at.y);
    for (int y = at.y - 6; y <= at.y + 6; ++y)
      for (int x = at.x - 8; x <= at.x + 8; ++x) EXPECT_EQ(on(x, y), expected.pixel(x, y)) << x << "," << y;
  }
}

TEST_F(RenderGraphTest, GridModes) {
  struct Case {
    int grid;
    bool vertical, horizontal;
  } cases[] = {{-1, false, false}, {0, false, false}, {1, true, false},
               {2, false, true},   {3, true, true},   {4, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    table_ = {};
    setSeries(table_, 0, {{0, 0}, {50, 50}}, kSymbols);
    ASSERT_TRUE(render(1, c.grid).drawn());
    // Between the grid lines of the other direction.
    EXPECT_EQ(on(120, 110), c.vertical);  // above the X tick of 5
    EXPECT_EQ(on(120, 1), c.vertical);
    EXPECT_EQ(on(300, 150), c.horizontal);  // right of the Y tick of 5
    EXPECT_EQ(on(628, 150), c.horizontal);
    EXPECT_FALSE(on(630, 150));
  }
}

TEST_F(RenderGraphTest, TitlesXCentredOnRow25AndYDownColumn1) {
  setSeries(table_, 0, {{0, 0}, {10, 10}}, kSymbols);
  ASSERT_TRUE(render(1, 0, "ABC", "Pressure psia").drawn());
  EXPECT_EQ(textRun(screen_, 25, 42, 5), "~ABC~");
  std::string column;
  for (int row = 1; row <= 25; ++row) column += textRun(screen_, row, 1, 1);
  EXPECT_EQ(column, "~~~~Pressure psia~~~~~~~~");  // 13 characters from row INT(9 / 2) + 1

  const std::string thirty = "Steam flow to HP turbine, lb/h";
  ASSERT_EQ(thirty.size(), 30u);
  ASSERT_TRUE(render(1, 0, std::string(80, 'x'), thirty).drawn());
  EXPECT_EQ(textRun(screen_, 25, 8, 73), "~" + std::string(72, 'x'));  // from column 9, cut at 80
  column.clear();
  for (int row = 1; row <= 25; ++row) column += textRun(screen_, row, 1, 1);
  EXPECT_EQ(column, thirty.substr(0, 22) + "~~~");

  ASSERT_TRUE(render(1, 0, "", "").drawn());
  EXPECT_EQ(textRun(screen_, 25, 1, 80), std::string(80, '~'));
  column.clear();
  for (int row = 1; row <= 25; ++row) column += textRun(screen_, row, 1, 1);
  EXPECT_EQ(column, std::string(25, '~'));
}

TEST_F(RenderGraphTest, RefusedChartsDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<Point> points;
    int seriesCount;
    float count;  // stored as the point count when not NaN
    GraphRefusal refusal;
    int failure;
  } cases[] = {
      {"a single point", {{3, 4}}, 1, -1, GraphRefusal::AllXEqual, 5},
      {"all X equal", {{3, 4}, {3, 5}}, 1, -1, GraphRefusal::AllXEqual, 5},
      {"all Y equal", {{3, 4}, {5, 4}}, 1, -1, GraphRefusal::AllYEqual, 5},
      {"no points", {}, 1, -1, GraphRefusal::NoValues, 5},
      {"no series", {{0, 0}, {1, 1}}, 0, -1, GraphRefusal::NoValues, 5},
      {"five series", {{0, 0}, {1, 1}}, 5, -1, GraphRefusal::TooManySeries, 9},
      {"a negative series count", {{0, 0}, {1, 1}}, -1, -1, GraphRefusal::TooManySeries, 9},
      {"76 points", {{0, 0}, {1, 1}}, 1, 76, GraphRefusal::TooManyPoints, 9},
      {"a count that is no number", {{0, 0}, {1, 1}}, 1, nan, GraphRefusal::TooManyPoints, 9},
      {"a value that is no number", {{0, 0}, {nan, 1}}, 1, -1, GraphRefusal::OutOfRange, 5},
      {"an infinite value", {{0, 0}, {1, inf}}, 1, -1, GraphRefusal::OutOfRange, 5},
      {"a spread beyond single precision", {{-3e38f, 0}, {3e38f, 1}}, 1, -1, GraphRefusal::OutOfRange, 5},
      {"a spread too wide to map onto pixels", {{0, -1e37f}, {1, 1e37f}}, 1, -1, GraphRefusal::OutOfRange, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table_ = {};
    setSeries(table_, 0, c.points, kBoth);
    if (c.count >= 0 || std::isnan(c.count)) table_.seriesX[0][0] = c.count;
    screen_.clear();
    screen_.setPixel(5, 5);
    screen_.printAt(10, 10, "Z");
    const GraphicsScreen before = screen_;
    GraphResult r = render(c.seriesCount);
    ASSERT_FALSE(r.drawn());
    EXPECT_EQ(*r.refusal, c.refusal);
    EXPECT_EQ(graphRefusalFailureNumber(*r.refusal), c.failure);
    EXPECT_FALSE(graphRefusalText(*r.refusal).empty());
    EXPECT_EQ(screen_.pixels(), before.pixels());
    EXPECT_EQ(screen_.textAt(10, 10), 'Z');
  }
}

TEST_F(RenderGraphTest, PointCountsRoundHalfToEven) {
  setSeries(table_, 0, {{0, 0}, {10, 1}, {100, 2}, {1000, 3}}, kBoth);
  struct Case {
    float count;
    float xMax;
  } cases[] = {{2.5f, 10}, {2.6f, 100}, {3.5f, 1000}, {4, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    table_.seriesX[0][0] = c.count;
    GraphResult r = render(1);
    ASSERT_TRUE(r.drawn());
    EXPECT_FLOAT_EQ(r.xAxis.max, c.xMax);
  }
}

TEST_F(RenderGraphTest, BoundsComeFromThePointsOfEverySeriesOnly) {
  // Series 0 has no points; what its first row holds plays no part.
  table_.seriesX[1][0] = 1000;
  table_.seriesY[1][0] = -1000;
  setSeries(table_, 1, {{0, 0}, {5, 10}}, kBoth);
  setSeries(table_, 2, {{-3, 2}, {17, 4}}, kBoth);
  GraphResult r = render(3);
  ASSERT_TRUE(r.drawn());
  EXPECT_FLOAT_EQ(r.xAxis.min, -4);
  EXPECT_FLOAT_EQ(r.xAxis.max, 36);
  EXPECT_FLOAT_EQ(r.yAxis.min, 0);
  EXPECT_FLOAT_EQ(r.yAxis.max, 10);
}

}  // namespace
}  // namespace tg
