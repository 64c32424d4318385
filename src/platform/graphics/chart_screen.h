// The chart view's backend: a chart description (chart_drawing.h) drawn onto
// the 640 x 200 graphics screen in the old screen's geometry. The axis
// minimum sits at the Y axis (x 64) and the X axis (y 167), the maxima at
// x 629 and y 0; the tick labels stand on the text grid, X labels on row 23
// every 7 columns from column 6, Y labels in column 4 every other row from
// row 21 up; the X title on row 25, the Y title down column 1, the scale
// notes on rows 1 and 2 from column 60. Each series has its dash pattern
// and its point symbol (draw_macro.h).
#pragma once

#include "platform/graphics/chart_drawing.h"
#include "platform/graphics/graphics_screen.h"

namespace tg {

// The plot's width and height in pixels: a value's pixel is its place in
// the window times these, which must stay a number.
constexpr int kChartViewWidth = 565;
constexpr int kChartViewHeight = 167;

// Clears the screen and draws: the h-s background, the axes, the series,
// the titles, the scale notes and the ticks with their labels and grid
// lines, in that order, so that text replaces the pixels of its cells and
// the ticks cross the labels. At most kChartLooks series; the X axis has at
// most 11 ticks and the Y axis at most 11 (the rows for their labels).
void drawChart(const ChartDrawing& chart, GraphicsScreen& screen);

}  // namespace tg
