#include "graph/render_graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graph/axis_text.h"
#include "platform/failure.h"
#include "platform/graphics/draw_macro.h"

namespace tg {

namespace {

// The plot area in pixels: the axis minimum at the Y axis (x 64) and the
// X axis (y 167), the maxima at x 629 and y 0.
constexpr int kPlotLeft = 64;
constexpr int kPlotWidth = 565;
constexpr int kPlotRight = kPlotLeft + kPlotWidth;
constexpr int kPlotBottom = 167;
constexpr int kXAxisRight = 639;
constexpr int kTickLength = 4;
constexpr int kTicks = 10;

// Text positions: the labels sit below the X axis (row INT(167 / 8) + 3)
// and left of the Y axis (column INT(64 / 8) - 4).
constexpr int kXLabelRow = kPlotBottom / kCellPixels + 3;
constexpr int kYLabelCol = kPlotLeft / kCellPixels - 4;
constexpr int kXTitleRow = 25;
constexpr int kLongestXTitle = 72;
constexpr int kLongestYTitle = 22;
constexpr int kNoteCol = 60;

// Series index -> dash pattern and symbol; each symbol starts and ends at
// its point, so a line drawn after it starts from the point itself.
struct SeriesLook {
  std::uint16_t pattern;
  std::string_view symbol;
};
constexpr SeriesLook kLooks[kMostGraphSeries] = {
    {0xFFFF, "BU2R4D4L8U4R4BD2"},                    // rectangle 8 wide, 4 high
    {0xCCCC, "BD3L6M+6,-6M+6,+6L6BU3"},              // triangle, base 12 wide 3 below, apex 3 above
    {0xFF00, "BD4M+6,-4M-6,-4M-6,+4M+6,+4BU4"},      // diamond 12 wide, 8 high
    {0xB000, "BD3M+5,-2U3M-5,-2M-5,+2D3M+5,+2BU3"},  // six sides, 10 wide, 7 high
};

struct Bounds {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool any = false;
};

// The point counts of the series, rounded to whole numbers (halves to even);
// a negative count is no points.
std::optional<GraphRefusal> readCounts(const SeriesTable& table, int seriesCount, int counts[]) {
  for (int s = 0; s < seriesCount; ++s) {
    const float count = std::nearbyint(table.seriesX[0][static_cast<std::size_t>(s)]);
    if (!(count <= kMostSeriesPoints)) return GraphRefusal::TooManyPoints;
    counts[s] = count > 0 ? static_cast<int>(count) : 0;
  }
  return std::nullopt;
}

std::optional<GraphRefusal> findBounds(const SeriesTable& table, int seriesCount, const int counts[],
                                       Bounds& b) {
  for (int s = 0; s < seriesCount; ++s) {
    for (int i = 1; i <= counts[s]; ++i) {
      const float x = table.seriesX[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)];
      const float y = table.seriesY[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)];
      if (!std::isfinite(x) || !std::isfinite(y)) return GraphRefusal::OutOfRange;
      if (!b.any) b = {x, x, y, y, true};
      b.minX = std::min(b.minX, x);
      b.maxX = std::max(b.maxX, x);
      b.minY = std::min(b.minY, y);
      b.maxY = std::max(b.maxY, y);
    }
  }
  if (!b.any) return GraphRefusal::NoValues;
  if (b.minX == b.maxX) return GraphRefusal::AllXEqual;
  if (b.minY == b.maxY) return GraphRefusal::AllYEqual;
  return std::nullopt;
}

// Whether an axis's span times its length in pixels stays a number, as the
// mapping of values onto pixels needs.
bool scalable(const AxisRange& axis, int pixels) { return std::isfinite((axis.max - axis.min) * pixels); }

// The power of ten of an axis's labels, when it is a usable number.
std::optional<float> scaleOf(int exponent) {
  const float scale = std::pow(10.0f, static_cast<float>(exponent));
  if (!std::isnormal(scale)) return std::nullopt;
  return scale;
}

// A pixel coordinate from its exact value: halves go to the even pixel.
int toPixel(float v) { return static_cast<int>(std::clamp(std::nearbyint(v), -32768.0f, 32767.0f)); }

class Chart {
 public:
  Chart(GraphicsScreen& screen, const GraphResult& r) : screen_(screen), r_(r) {}

  int px(float x) const {
    return toPixel((x - r_.xAxis.min) * kPlotWidth / (r_.xAxis.max - r_.xAxis.min) + kPlotLeft);
  }
  int py(float y) const {
    return toPixel(kPlotBottom - kPlotBottom * (y - r_.yAxis.min) / (r_.yAxis.max - r_.yAxis.min));
  }
  PixelPoint at(const SeriesTable& table, int i, int s) const {
    return {px(table.seriesX[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)]),
            py(table.seriesY[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)])};
  }

  void axes() {
    screen_.drawLine({kPlotLeft, 0}, {kPlotLeft, kPlotBottom});
    screen_.drawLine({kPlotLeft, kPlotBottom}, {kXAxisRight, kPlotBottom});
  }

  void series(const SeriesTable& table, int s, int count) {
    if (count == 0) return;
    const float style = table.seriesY[0][static_cast<std::size_t>(s)];
    const SeriesLook& look = kLooks[s];
    Dash dash{look.pattern};
    PixelPoint previous = at(table, 1, s);
    screen_.setPixel(previous.x, previous.y);
    if (style != kStyleLine) drawMacro(screen_, previous, look.symbol);
    for (int i = 2; i <= count; ++i) {
      PixelPoint p = at(table, i, s);
      if (style != kStyleSymbols) screen_.drawLine(previous, p, dash);
      if (style != kStyleLine) {
        screen_.setPixel(p.x, p.y);
        drawMacro(screen_, p, look.symbol);
      }
      previous = p;
    }
  }

  void titles(std::string_view xTitle, std::string_view yTitle) {
    if (!xTitle.empty()) {
      const int length = std::min<int>(static_cast<int>(xTitle.size()), kLongestXTitle);
      screen_.printAt(kXTitleRow, (kLongestXTitle - length) / 2 + 9, xTitle);
    }
    const int length = std::min<int>(static_cast<int>(yTitle.size()), kLongestYTitle);
    const int top = (kLongestYTitle - length) / 2;
    for (int t = 1; t <= length; ++t) screen_.printAt(top + t, 1, yTitle.substr(static_cast<std::size_t>(t - 1), 1));
  }

  void scaleNotes() {
    if (r_.xExponent != 0) screen_.printAt(1, kNoteCol, scaleNote('X', r_.xExponent));
    if (r_.yExponent != 0) screen_.printAt(2, kNoteCol, scaleNote('Y', r_.yExponent));
  }

  void xTicks(float scale, bool grid) {
    for (int u = 0; u <= kTicks; ++u) {
      const float v = r_.xAxis.min + u * (r_.xAxis.max - r_.xAxis.min) / kTicks;
      screen_.printAt(kXLabelRow, 7 * u + 6, tickLabel(v / scale));
      const int x = px(v);
      screen_.drawLine({x, kPlotBottom - kTickLength}, {x, kPlotBottom});
      if (grid) screen_.drawLine({x, kPlotBottom}, {x, 0});
    }
  }

  void yTicks(float scale, bool grid) {
    for (int j = 0; j <= kTicks; ++j) {
      const float v = r_.yAxis.min + j * (r_.yAxis.max - r_.yAxis.min) / kTicks;
      screen_.printAt(21 - 2 * j, kYLabelCol, tickLabel(v / scale));
      const int y = py(v);
      screen_.drawLine({kPlotLeft, y}, {kPlotLeft + kTickLength, y});
      if (grid) screen_.drawLine({kPlotLeft + kTickLength, y}, {kPlotRight, y});
    }
  }

 private:
  GraphicsScreen& screen_;
  const GraphResult& r_;
};

GraphResult refused(GraphRefusal refusal) {
  GraphResult result;
  result.refusal = refusal;
  return result;
}

}  // namespace

std::string_view graphRefusalText(GraphRefusal refusal) {
  switch (refusal) {
    case GraphRefusal::NoValues: return "No values to graph";
    case GraphRefusal::AllXEqual: return "All X values are equal";
    case GraphRefusal::AllYEqual: return "All Y values are equal";
    case GraphRefusal::TooManyPoints: return "More than 75 points in a graph";
    case GraphRefusal::TooManySeries: return "More than 4 graphs";
    case GraphRefusal::OutOfRange: return "Values out of range for a graph";
  }
  return "";
}

int graphRefusalFailureNumber(GraphRefusal refusal) {
  return refusal == GraphRefusal::TooManyPoints || refusal == GraphRefusal::TooManySeries
             ? failures::kSubscriptOutOfRange
             : failures::kIllegalCall;
}

GraphResult renderGraph(std::string_view xTitle, std::string_view yTitle, const SeriesTable& series,
                        int seriesCount, int grid, GraphicsScreen& screen) {
  if (seriesCount < 0 || seriesCount > kMostGraphSeries) return refused(GraphRefusal::TooManySeries);
  int counts[kMostGraphSeries] = {};
  Bounds bounds;
  if (auto refusal = readCounts(series, seriesCount, counts)) return refused(*refusal);
  if (auto refusal = findBounds(series, seriesCount, counts, bounds)) return refused(*refusal);

  GraphResult result;
  std::optional<AxisRange> xAxis = niceAxis(bounds.minX, bounds.maxX);
  std::optional<AxisRange> yAxis = niceAxis(bounds.minY, bounds.maxY);
  if (!xAxis || !yAxis || !scalable(*xAxis, kPlotWidth) || !scalable(*yAxis, kPlotBottom))
    return refused(GraphRefusal::OutOfRange);
  result.xAxis = *xAxis;
  result.yAxis = *yAxis;
  result.xExponent = scaleExponent(xAxis->max);
  result.yExponent = scaleExponent(yAxis->max);
  std::optional<float> xScale = scaleOf(result.xExponent), yScale = scaleOf(result.yExponent);
  if (!xScale || !yScale) return refused(GraphRefusal::OutOfRange);

  screen.clear();
  Chart chart(screen, result);
  chart.axes();
  for (int s = 0; s < seriesCount; ++s) chart.series(series, s, counts[s]);
  chart.titles(xTitle, yTitle);
  chart.scaleNotes();
  chart.xTicks(*xScale, grid == kGridX || grid == kGridBoth);
  chart.yTicks(*yScale, grid == kGridY || grid == kGridBoth);
  return result;
}

}  // namespace tg
