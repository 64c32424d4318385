#include "graph/report_chart.h"

#include <algorithm>

#include "fit/fit_reports.h"
#include "graph/graph_series.h"
#include "graph/report_axis.h"
#include "sheet/number_recognition.h"
#include "sheet/number_text.h"

namespace tg {

namespace {

ChartAxis fittedAxis(const ChartAxis& view, float lo, float hi) {
  const ReportAxis fitted = reportAxis(lo, hi);
  ChartAxis axis;
  axis.min = static_cast<float>(fitted.min);
  axis.max = static_cast<float>(fitted.max);
  for (const double tick : fitted.ticks) axis.ticks.push_back({static_cast<float>(tick), reportTickLabel(tick, fitted.step)});
  axis.title = view.title;
  axis.grid = view.grid;
  return axis;
}

std::string numberWithoutBlank(float value) {
  std::string text = numberText(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// "A", "A and B", "A, B and C".
std::string lettersText(const std::vector<int>& graphs) {
  std::string text;
  for (std::size_t i = 0; i < graphs.size(); ++i) {
    if (i > 0) text += i + 1 == graphs.size() ? " and " : ", ";
    text += graphLetter(graphs[i]);
  }
  return text;
}

std::string withSheetName(std::string_view sheetName, std::string text) {
  if (sheetName.empty()) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
  }
  return std::string(sheetName) + ": " + text;
}

}  // namespace

ChartDrawing reportDrawing(const ChartDrawing& view, std::string title, const SeriesLegends& legends) {
  ChartDrawing report;
  report.title = std::move(title);
  report.series = view.series;
  float minX = report.series.front().points.front().x, maxX = minX;
  float minY = report.series.front().points.front().y, maxY = minY;
  for (ChartSeries& series : report.series) {
    series.legend = legends[static_cast<std::size_t>(std::clamp(series.look, 0, kChartLooks - 1))];
    for (const ChartPoint& p : series.points) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  report.x = fittedAxis(view.x, minX, maxX);
  report.y = fittedAxis(view.y, minY, maxY);
  return report;
}

std::string graphLegend(const Sheet& sheet, const GraphState& graphs, int graph) {
  const GraphDefinition& definition = graphs.graphs[static_cast<std::size_t>(graph)];
  const std::string letter = std::string(1, graphLetter(graph)) + ": ";
  if (!definition.y) return letter.substr(0, 1);
  const GraphRange& y = *definition.y;
  std::optional<CellRef> heading;
  if (y.first.col == y.last.col && std::min(y.first.row, y.last.row) > 0)
    heading = CellRef{std::min(y.first.row, y.last.row) - 1, y.first.col};
  else if (y.first.row == y.last.row && std::min(y.first.col, y.last.col) > 0)
    heading = CellRef{y.first.row, std::min(y.first.col, y.last.col) - 1};
  if (heading && onSheet(*heading) && sheet.cellFormula[heading->row][heading->col].empty()) {
    const std::string_view text = withoutBlanks(sheet.cellText[heading->row][heading->col]);
    if (!text.empty() && !startsLikeNumber(text)) return letter + std::string(text);
  }
  return letter + referenceText(y.first.row, y.first.col) + ".." + referenceText(y.last.row, y.last.col);
}

std::string graphsHeading(std::string_view sheetName, const std::vector<int>& graphs, bool mollier) {
  std::string text = (graphs.size() == 1 ? "graph " : "graphs ") + lettersText(graphs);
  if (mollier) text += " on the h-s chart";
  return withSheetName(sheetName, text);
}

std::string fitHeading(std::string_view sheetName, const FitState& fit) {
  return withSheetName(sheetName, "curve fit " + std::string(fitFunctionText(fit.fitType)) + ", degree " +
                                      numberWithoutBlank(fit.fitDegree));
}

std::string fitCurveLegend(const FitState& fit) {
  return "fitted curve, correlation " + numberWithoutBlank(fit.fitCorrelation);
}

std::string fitPointsLegend(int points) {
  return std::to_string(points) + (points == 1 ? " data point" : " data points");
}

}  // namespace tg
