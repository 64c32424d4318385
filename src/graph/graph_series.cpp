#include "graph/graph_series.h"

#include <cstdlib>

#include "numeric/single_precision.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

int stepFrom(int first, int last) { return last < first ? -1 : 1; }

GraphSeries refused(SeriesProblem problem, int graph = 0, char axis = 'X') {
  GraphSeries series;
  series.problem = problem;
  series.problemGraph = graph;
  series.problemAxis = axis;
  return series;
}

}  // namespace

int rangeCellCount(const GraphRange& range) {
  return (std::abs(range.last.col - range.first.col) + 1) * (std::abs(range.last.row - range.first.row) + 1);
}

std::vector<CellRef> rangeCells(const GraphRange& range) {
  std::vector<CellRef> cells;
  const int colStep = stepFrom(range.first.col, range.last.col);
  const int rowStep = stepFrom(range.first.row, range.last.row);
  for (int c = range.first.col;; c += colStep) {
    for (int r = range.first.row;; r += rowStep) {
      cells.push_back({r, c});
      if (r == range.last.row) break;
    }
    if (c == range.last.col) break;
  }
  return cells;
}

std::optional<SeriesProblem> rangeProblem(const GraphRange& range) {
  if (!onSheet(range.first) || !onSheet(range.last)) return SeriesProblem::RangeOffSheet;
  const int cells = rangeCellCount(range);
  if (cells == 1) return SeriesProblem::RangeOfOneCell;
  if (cells > kMostSeriesPoints) return SeriesProblem::RangeTooLong;
  return std::nullopt;
}

std::string rangeProblemText(SeriesProblem problem) {
  switch (problem) {
    case SeriesProblem::RangeOffSheet: return "not a range of cells on the sheet";
    case SeriesProblem::RangeOfOneCell: return "one cell, and a graph needs two or more";
    case SeriesProblem::RangeTooLong: return "more than 75 cells";
    default: return "";
  }
}

std::vector<float> rangeValues(const Sheet& sheet, const GraphRange& range) {
  std::vector<float> values;
  for (const CellRef cell : rangeCells(range))
    values.push_back(toSingle(textValue(sheet.cellText.at(cell.row).at(cell.col))));
  return values;
}

GraphSeries collectGraphs(const Sheet& sheet, const GraphState& graphs) {
  GraphSeries series;
  for (int g = 0; g < kGraphCount; ++g) {
    const GraphDefinition& graph = graphs.graphs[static_cast<std::size_t>(g)];
    if (!graph.defined()) continue;
    if (!graph.x) return refused(SeriesProblem::NoXCells, g);
    for (const auto& [range, axis] : {std::pair{*graph.x, 'X'}, std::pair{*graph.y, 'Y'}}) {
      if (auto problem = rangeProblem(range)) return refused(*problem, g, axis);
    }
    const std::vector<float> x = rangeValues(sheet, *graph.x);
    const std::vector<float> y = rangeValues(sheet, *graph.y);
    putSeries(series.table, g, x, y, static_cast<float>(graph.plotStyle));
    const auto slot = static_cast<std::size_t>(g);
    series.xCells[slot] = static_cast<int>(x.size());
    series.yCells[slot] = static_cast<int>(y.size());
    series.seriesCount = g + 1;
  }
  if (series.seriesCount == 0) return refused(SeriesProblem::NoGraphDefined);
  return series;
}

}  // namespace tg
