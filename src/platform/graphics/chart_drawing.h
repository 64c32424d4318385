// A chart as drawing primitives in chart coordinates (the units of the
// data): the graph renderer (graph/) describes it, the backends draw it:
// chart_screen.h onto the 640 x 200 framebuffer of the chart view, and
// report_picture.h as a picture for a report (PNG, SVG, PDF). Where on its
// surface each part goes is the backend's: the chart view puts the tick
// labels on its text grid, a picture beside its ticks. Texts are code page
// 437, the program's character set; a picture turns them into UTF-8.
#pragma once

#include <string>
#include <vector>

namespace tg {

struct ChartPoint {
  float x = 0;
  float y = 0;
  bool operator==(const ChartPoint&) const = default;
};

// Series 0..3 each have a look of their own: on the chart view a dash
// pattern and a point symbol, in a picture a colour, a dash and a marker.
constexpr int kChartLooks = 4;

struct ChartSeries {
  std::vector<ChartPoint> points;
  int look = 0;         // 0..kChartLooks - 1
  bool line = true;     // joined point to point
  bool symbols = true;  // a symbol at every point
  std::string legend;   // what a picture's legend calls it
};

struct ChartTick {
  float value = 0;
  std::string label;
};

struct ChartAxis {
  float min = 0, max = 0;  // the window; every series point lies within it
  std::vector<ChartTick> ticks;
  std::string title;
  std::string scaleNote;  // the chart view's power of ten of the labels; empty for none
  bool grid = false;      // lines across the plot from the ticks
};

// The h-s chart behind the series of a Mollier chart, clipped to the window.
enum class BackgroundKind { SaturationLine, Isobar };
struct BackgroundCurve {
  BackgroundKind kind = BackgroundKind::Isobar;
  std::vector<ChartPoint> points;  // a polyline, inside the window
  std::string label;               // an isobar's pressure ("1000"), written by its last point
};

struct ChartBackground {
  std::vector<BackgroundCurve> curves;
  std::vector<ChartPoint> criticalPoint;  // the point when the window holds it
  std::string legend;                     // how a picture's legend names the isobars
};

struct ChartDrawing {
  std::string title;  // a picture's heading; the chart view shows none
  ChartAxis x, y;
  ChartBackground background;  // empty unless the chart is drawn over the h-s chart
  std::vector<ChartSeries> series;
};

}  // namespace tg
