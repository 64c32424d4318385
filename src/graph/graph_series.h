// Reading the graphs' values from the sheet for View: the cells of a range
// column by column, each cell's text as textValue reads it (a text of
// "1,234.50" gives 1, an empty cell or a label 0), in single precision; and
// the series table of all defined graphs, each in the slot of its own
// letter, so that the renderer (render_graph.h) gives it its own pattern
// and symbol. Pure; what the screen says about a refusal is the menu's.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "graph/graph_state.h"
#include "graph/series_table.h"
#include "sheet/cell_names.h"
#include "sheet/sheet.h"

namespace tg {

enum class SeriesProblem {
  NoGraphDefined,  // no graph has Y cells
  NoXCells,        // a defined graph has none
  RangeOffSheet,   // a corner lies off the sheet
  RangeOfOneCell,  // a graph needs two points at least
  RangeTooLong,    // more than 75 cells (kMostSeriesPoints)
};

// A block's corners as a range, in the order typed (a prompt's answer).
inline GraphRange rangeOf(const CellBlock& block) {
  return {{block.firstRow, block.firstCol}, {block.lastRow, block.lastCol}};
}

// The number of cells between the corners, whichever way they run.
int rangeCellCount(const GraphRange& range);

// The cells of a range: for each column from the first corner's to the
// last's, the rows from the first corner's to the last's, in whichever
// direction each runs. The Data menu takes its X and Y values so too.
std::vector<CellRef> rangeCells(const GraphRange& range);

// Why the cells of a range cannot be a graph's X or Y values, if they
// cannot.
std::optional<SeriesProblem> rangeProblem(const GraphRange& range);

// The problem in words: "one cell, and a graph needs two or more".
std::string rangeProblemText(SeriesProblem problem);

// The values of a range the menu took (rangeProblem found nothing), in the
// order of rangeCells.
std::vector<float> rangeValues(const Sheet& sheet, const GraphRange& range);

struct GraphSeries {
  std::optional<SeriesProblem> problem;  // set: nothing to draw
  int problemGraph = 0;                  // the graph it concerns (NoXCells, Range...)
  char problemAxis = 'X';                // the range it concerns (Range...)

  // Graph g in slot g with its style; the slots of undefined graphs hold no
  // points, and seriesCount ends at the last defined graph.
  SeriesTable table;
  int seriesCount = 0;
  // The cells of each defined graph's ranges (0 for the others). Where they
  // differ only the pairs both hold are in the table: min(x, y) points.
  std::array<int, kGraphCount> xCells{}, yCells{};
};

GraphSeries collectGraphs(const Sheet& sheet, const GraphState& graphs);

}  // namespace tg
