#include "graph/render_graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graph/axis_text.h"
#include "platform/failure.h"
#include "platform/graphics/chart_screen.h"

namespace tg {

namespace {

constexpr int kTicks = 10;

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

// Ten steps of the axis, each labelled in the power of ten of its note.
ChartAxis chartAxis(const AxisRange& range, float scale, int exponent, char name, std::string_view title,
                    bool grid) {
  ChartAxis axis;
  axis.min = range.min;
  axis.max = range.max;
  for (int u = 0; u <= kTicks; ++u) {
    const float v = range.min + u * (range.max - range.min) / kTicks;
    axis.ticks.push_back({v, tickLabel(v / scale)});
  }
  axis.title = std::string(title);
  if (exponent != 0) axis.scaleNote = scaleNote(name, exponent);
  axis.grid = grid;
  return axis;
}

// The series in slots 0..n-1, each in the look of its slot; a style of 1
// draws no symbol, 2 no line, any other both.
std::vector<ChartSeries> chartSeries(const SeriesTable& table, int seriesCount, const int counts[]) {
  std::vector<ChartSeries> out;
  for (int s = 0; s < seriesCount; ++s) {
    if (counts[s] == 0) continue;
    const auto slot = static_cast<std::size_t>(s);
    const float style = table.seriesY[0][slot];
    ChartSeries series;
    series.look = s;
    series.line = style != kStyleSymbols;
    series.symbols = style != kStyleLine;
    for (int i = 1; i <= counts[s]; ++i)
      series.points.push_back({table.seriesX[static_cast<std::size_t>(i)][slot],
                               table.seriesY[static_cast<std::size_t>(i)][slot]});
    out.push_back(std::move(series));
  }
  return out;
}

ChartView refused(GraphRefusal refusal) {
  ChartView view;
  view.result.refusal = refusal;
  return view;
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

ChartView describeChartView(std::string_view xTitle, std::string_view yTitle, const SeriesTable& series,
                            int seriesCount, int grid) {
  if (seriesCount < 0 || seriesCount > kMostGraphSeries) return refused(GraphRefusal::TooManySeries);
  int counts[kMostGraphSeries] = {};
  Bounds bounds;
  if (auto refusal = readCounts(series, seriesCount, counts)) return refused(*refusal);
  if (auto refusal = findBounds(series, seriesCount, counts, bounds)) return refused(*refusal);

  ChartView view;
  GraphResult& result = view.result;
  std::optional<AxisRange> xAxis = niceAxis(bounds.minX, bounds.maxX);
  std::optional<AxisRange> yAxis = niceAxis(bounds.minY, bounds.maxY);
  if (!xAxis || !yAxis || !scalable(*xAxis, kChartViewWidth) || !scalable(*yAxis, kChartViewHeight))
    return refused(GraphRefusal::OutOfRange);
  result.xAxis = *xAxis;
  result.yAxis = *yAxis;
  result.xExponent = scaleExponent(xAxis->max);
  result.yExponent = scaleExponent(yAxis->max);
  std::optional<float> xScale = scaleOf(result.xExponent), yScale = scaleOf(result.yExponent);
  if (!xScale || !yScale) return refused(GraphRefusal::OutOfRange);

  ChartDrawing& drawing = view.drawing;
  drawing.x = chartAxis(*xAxis, *xScale, result.xExponent, 'X', xTitle, grid == kGridX || grid == kGridBoth);
  drawing.y = chartAxis(*yAxis, *yScale, result.yExponent, 'Y', yTitle, grid == kGridY || grid == kGridBoth);
  drawing.series = chartSeries(series, seriesCount, counts);
  return view;
}

GraphResult renderGraph(std::string_view xTitle, std::string_view yTitle, const SeriesTable& series,
                        int seriesCount, int grid, GraphicsScreen& screen) {
  const ChartView view = describeChartView(xTitle, yTitle, series, seriesCount, grid);
  if (view.result.drawn()) drawChart(view.drawing, screen);
  return view.result;
}

}  // namespace tg
