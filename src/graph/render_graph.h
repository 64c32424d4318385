// One X-Y chart of up to four series as the chart view shows it: the data
// bounds, the axes rounded by niceAxis (nice_axis.h), each series as lines,
// symbols or both with its own look, the tick labels and scale notes
// (axis_text.h), grid lines and the two titles, described as drawing
// primitives (chart_drawing.h) and drawn onto the graphics screen by
// chart_screen.h. It only draws; showing the screen and waiting for a key
// are the caller's. A report picture of the same series is report_chart.h's.
#pragma once

#include <optional>
#include <string_view>

#include "graph/nice_axis.h"
#include "graph/series_table.h"
#include "platform/graphics/chart_drawing.h"
#include "platform/graphics/graphics_screen.h"

namespace tg {

constexpr int kMostGraphSeries = 4;
// The grid: lines up from the X ticks, across from the Y ticks, or both.
constexpr int kGridNone = 0, kGridX = 1, kGridY = 2, kGridBoth = 3;

// Why a chart cannot be drawn. Nothing has been drawn then.
enum class GraphRefusal {
  NoValues,       // no series has a point
  AllXEqual,      // includes a single point: no X axis can be formed
  AllYEqual,
  TooManyPoints,  // a point count beyond 75 (or not a number)
  TooManySeries,  // a series count outside 0..4
  OutOfRange,     // values (or their spread) beyond single precision
};

// The reason as the screen shows it ("All X values are equal"), and the
// failure number of the general error report (5 illegal function call; 9
// subscript out of range for the two counts).
std::string_view graphRefusalText(GraphRefusal refusal);
int graphRefusalFailureNumber(GraphRefusal refusal);

struct GraphResult {
  std::optional<GraphRefusal> refusal;  // set: nothing drawn
  AxisRange xAxis, yAxis;
  int xExponent = 0, yExponent = 0;  // of the scale notes; 0 shows none
  bool drawn() const { return !refusal; }
};

// The chart view's description of a series table: the axes rounded by
// niceAxis with ten ticks labelled "##.##" in the power of ten of their
// scale notes, each series in the look of its slot. Nothing is described
// when the chart is refused.
struct ChartView {
  GraphResult result;
  ChartDrawing drawing;
};
ChartView describeChartView(std::string_view xTitle, std::string_view yTitle, const SeriesTable& series,
                            int seriesCount, int grid);

// The chart view drawn onto the graphics screen (chart_screen.h).
// `grid`: kGridX or kGridBoth vertical grid lines, kGridY or kGridBoth
// horizontal ones, any other value none. Titles are code page 437 text; the X title shows at most 72
// characters on row 25, the Y title at most 22 down column 1.
GraphResult renderGraph(std::string_view xTitle, std::string_view yTitle, const SeriesTable& series,
                        int seriesCount, int grid, GraphicsScreen& screen);

}  // namespace tg
