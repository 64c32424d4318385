// A report picture's description of a chart the chart view draws
// (render_graph.h): the same series in the same looks, on axes of 1-2-5
// steps fitted to the data and labelled with the numbers themselves
// (report_axis.h), without scale notes, with a heading and a legend that
// names each series. The words of the headings and legends are here too.
// Pure; the picture is drawn by platform/graphics/report_picture.h.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "fit/fit_state.h"
#include "graph/graph_state.h"
#include "platform/graphics/chart_drawing.h"
#include "sheet/sheet.h"

namespace tg {

// The series' legend texts, by their looks (slots).
using SeriesLegends = std::array<std::string, kChartLooks>;

// `view` is a chart the chart view could draw (ChartView::drawing); its
// titles and grid stay, its axes are fitted anew.
ChartDrawing reportDrawing(const ChartDrawing& view, std::string title, const SeriesLegends& legends);

// "A: " and the Y cells' heading, a label just above a column of cells or
// just left of a row of them; without one, the Y cells ("A: B1..B14").
std::string graphLegend(const Sheet& sheet, const GraphState& graphs, int graph);

// "REHEAT.TG1: graphs A and B" ("Graphs A and B" for a sheet without a
// name), and " on the h-s chart" after it for a Mollier chart.
std::string graphsHeading(std::string_view sheetName, const std::vector<int>& graphs, bool mollier);

// The curve fit's picture: "HEATRATE.TG1: curve fit Y = F(X), degree 2",
// the fitted curve ("fitted curve, correlation .9995663") and the points
// ("5 data points").
std::string fitHeading(std::string_view sheetName, const FitState& fit);
std::string fitCurveLegend(const FitState& fit);
std::string fitPointsLegend(int points);

}  // namespace tg
