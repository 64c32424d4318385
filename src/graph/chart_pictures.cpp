#include "graph/chart_pictures.h"

#include <algorithm>
#include <vector>

#include "fit/curve_graph.h"
#include "fit/curve_value.h"
#include "graph/graph_series.h"
#include "graph/mollier.h"
#include "graph/render_graph.h"
#include "graph/report_chart.h"

namespace tg {

namespace {

constexpr int kCurveSlot = 0, kDataSlot = 1;

ChartPictures refused(std::string reason) {
  ChartPictures pictures;
  pictures.refusal = std::move(reason);
  return pictures;
}

std::string seriesProblemMessage(const GraphSeries& series) {
  const std::string graph = std::string("Graph ") + graphLetter(series.problemGraph);
  switch (*series.problem) {
    case SeriesProblem::NoGraphDefined: return "No graph is defined (none has Y cells): nothing drawn";
    case SeriesProblem::NoXCells: return graph + " has no X cells: nothing drawn";
    default:
      return graph + ", " + series.problemAxis + " cells: " + rangeProblemText(*series.problem) + ": nothing drawn";
  }
}

std::optional<std::string> unequalRangesNote(const GraphSeries& series) {
  std::string counts;
  for (int g = 0; g < kGraphCount; ++g) {
    const auto slot = static_cast<std::size_t>(g);
    if (series.xCells[slot] == series.yCells[slot]) continue;
    if (!counts.empty()) counts += ", ";
    counts += std::string(1, graphLetter(g)) + " " + std::to_string(std::min(series.xCells[slot], series.yCells[slot]));
  }
  if (counts.empty()) return std::nullopt;
  return "Pairs drawn (X, Y unequal): " + counts;
}

std::string fitGraphRefusal(FitGraph::Status status) {
  switch (status) {
    case FitGraph::Status::AllXEqual: return "All X values are equal: no curve can be drawn";
    case FitGraph::Status::CurveFault: return "The curve leaves the range of single precision: no graph";
    case FitGraph::Status::NotAllDataDefined: return "Not all data defined";
    case FitGraph::Status::Ready: break;
  }
  return {};
}

// The chart view samples the curve a step past the last point; a report
// draws it over the points' span, ending at the last of them.
ChartDrawing curveOverThePoints(ChartDrawing view, const FitState& fit, float lastX) {
  std::vector<ChartPoint>& curve = view.series.front().points;
  std::erase_if(curve, [lastX](const ChartPoint& p) { return p.x > lastX; });
  const CurveValue end = curveValue(fit, lastX);
  if (end.kind == CurveValueKind::Value && (curve.empty() || curve.back().x < lastX)) curve.push_back({lastX, end.value});
  return view;
}

}  // namespace

ChartPictures graphPictures(const Sheet& sheet, const GraphState& graphs, std::string_view sheetName) {
  const GraphSeries series = collectGraphs(sheet, graphs);
  if (series.problem) return refused(seriesProblemMessage(series));
  ChartView view = describeChartView(graphs.xAxisTitle, graphs.yAxisTitle, series.table, series.seriesCount,
                                     graphs.current().gridMode);
  if (!view.result.drawn()) return refused(std::string(graphRefusalText(*view.result.refusal)) + ": nothing drawn");
  ChartPictures pictures;
  pictures.mollier = isMollierTitle(graphs.xAxisTitle);
  pictures.unequalRanges = unequalRangesNote(series);
  SeriesLegends legends;
  std::vector<int> drawn;
  for (int g = 0; g < series.seriesCount; ++g) {
    if (!graphs.graphs[static_cast<std::size_t>(g)].defined()) continue;
    legends[static_cast<std::size_t>(g)] = graphLegend(sheet, graphs, g);
    drawn.push_back(g);
  }
  pictures.report = reportDrawing(view.drawing, graphsHeading(sheetName, drawn, pictures.mollier), legends);
  pictures.screen = std::move(view.drawing);
  return pictures;
}

ChartPictures fitPictures(const FitState& fit, std::string_view sheetName) {
  const FitGraph graph = curveGraph(fit);
  if (graph.status != FitGraph::Status::Ready) return refused(fitGraphRefusal(graph.status));
  SeriesTable table;
  putSeries(table, kCurveSlot, graph.curve.x, graph.curve.y, kStyleLine);
  putSeries(table, kDataSlot, graph.data.x, graph.data.y, kStyleSymbols);
  ChartView view = describeChartView("", "", table, 2, kGridNone);
  if (!view.result.drawn()) return refused(std::string(graphRefusalText(*view.result.refusal)) + ": no graph");
  ChartPictures pictures;
  SeriesLegends legends;
  legends[kCurveSlot] = fitCurveLegend(fit);
  legends[kDataSlot] = fitPointsLegend(static_cast<int>(graph.data.x.size()));
  const float lastX = *std::max_element(graph.data.x.begin(), graph.data.x.end());
  pictures.report = reportDrawing(curveOverThePoints(view.drawing, fit, lastX), fitHeading(sheetName, fit), legends);
  pictures.screen = std::move(view.drawing);
  return pictures;
}

ChartDrawing reportWithBackground(const ChartPictures& pictures, bool withBackground, SteamFormulation formulation) {
  ChartDrawing report = pictures.report;
  if (pictures.mollier || withBackground) report.background = mollierBackground(report, formulation);
  return report;
}

std::string_view sheetNameOf(std::string_view fileName) {
  const std::size_t cut = fileName.find_last_of("\\/:");
  return cut == std::string_view::npos ? fileName : fileName.substr(cut + 1);
}

}  // namespace tg
