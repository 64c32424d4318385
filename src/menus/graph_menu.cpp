// The Graph menu's two levels and View. Every refusal (an X or Y answer
// that cannot be a graph's cells, nothing to draw) sounds the error tone,
// names its reason on row 3 and ends the menu at the sheet.
#include "menus/graph_menu.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "graph/graph_series.h"
#include "graph/render_graph.h"
#include "input/key_reader.h"
#include "input/line_editor.h"
#include "input/range_prompts.h"
#include "input/row_message.h"
#include "menus/graph_view.h"
#include "screen/draw.h"

namespace tg {

namespace {

constexpr const char* kChoiceMenu = "A B C D  Titles  View  Quit";
constexpr const char* kGraphLevelMenu = "X Y  Line  Symbols  Both  Grid  View  Reset  Quit";
constexpr const char* kGridMenu = "None  Xgrid  Ygrid  Both";
constexpr std::string_view kGridLetters = "NXYB";  // gridMode 0..3 by position

// The note on unequal ranges stands on the chart's top row between the
// top Y label (columns 4..8, the axis in column 9) and the scale note
// (column 60 on): 50 characters, enough for four graphs' counts.
constexpr int kNoteRow = 1;
constexpr int kNoteColumn = 10;

struct GraphCommand {
  Ui& ui;
  GraphState& graphs;
  FileService& files;
  FileState& names;
};

// The reason alone on row 3 until a key is pressed, then the whole screen
// again.
void refuse(Ui& ui, const std::string& message) {
  showRefusal(ui, message);
  redrawScreen(ui);
}

std::string rangeProblemText(SeriesProblem problem) {
  switch (problem) {
    case SeriesProblem::RangeOffSheet: return "not a range of cells on the sheet";
    case SeriesProblem::RangeOfOneCell: return "one cell, and a graph needs two or more";
    case SeriesProblem::RangeTooLong: return "more than 75 cells";
    default: return "";
  }
}

std::string seriesProblemMessage(const GraphSeries& series) {
  const std::string graph = std::string("Graph ") + graphLetter(series.problemGraph);
  switch (*series.problem) {
    case SeriesProblem::NoGraphDefined: return " No graph is defined (none has Y cells): nothing drawn ";
    case SeriesProblem::NoXCells: return " " + graph + " has no X cells: nothing drawn ";
    default:
      return " " + graph + ", " + series.problemAxis + " cells: " + rangeProblemText(*series.problem) +
             ": nothing drawn ";
  }
}

// "Pairs drawn (X, Y unequal): A 5, C 12" for the graphs whose ranges
// differ in length; nothing when none do.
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

// X or Y for the current graph. False when the answer was refused; the
// graph keeps the cells it had.
bool askRange(GraphCommand& c, char axis) {
  const char letter = graphLetter(c.graphs.currentGraph);
  std::string label = axis == 'X' ? std::string("[ Graph ") + letter + " ], X cells x1..xN "
                                  : std::string("[ Graph ") + letter + "], Y cells y1..yN ";
  const RangeAnswer answer = promptRangeFrom(c.ui, label);
  if (answer.cancelled) return true;
  // A single cell is a range of one cell; an answer that names no cell
  // keeps its corners off the sheet.
  const GraphRange range = rangeOf(answer.block());
  if (const auto problem = rangeProblem(range)) {
    refuse(c.ui, std::string(" ") + axis + " cells refused (" + rangeProblemText(*problem) + "); graph " + letter +
                     " unchanged ");
    return false;
  }
  GraphDefinition& graph = c.graphs.current();
  (axis == 'X' ? graph.x : graph.y) = range;
  return true;
}

void askTitles(Ui& ui, GraphState& graphs) {
  blankRow(ui.console, 1);
  blankRow(ui.console, 2);
  const EditRules asTyped{"LABEL", 0};
  const EditResult x = editLine(ui, "X axis title ", graphs.xAxisTitle, asTyped);
  if (x.escaped()) return;
  graphs.xAxisTitle = x.text;
  const EditResult y = editLine(ui, "Y axis title ", graphs.yAxisTitle, asTyped);
  if (y.escaped()) return;
  graphs.yAxisTitle = y.text;
}

// The grid menu takes one key: Esc keeps the grid, N X Y B set 0..3 and
// any other key sets no grid (kGridOtherKey). F1 shows the help first.
void chooseGrid(Ui& ui, int& gridMode) {
  for (;;) {
    showMenuLines(ui.console, kGridMenu);
    const KeyState& k = readKeyUpper(ui);
    if (k.key == keys::Esc) return;
    if (k.key == keys::F1) {
      ui.showHelp();
      continue;
    }
    const std::size_t at = kGridLetters.find(k.letter);  // an extended key's letter is 0
    gridMode = at == std::string_view::npos ? kGridOtherKey : static_cast<int>(at);
    return;
  }
}

// Draws every defined graph in one chart with the shared titles and the
// current graph's grid, shows it until a key (P keeps a picture) and
// redraws the sheet's window. False when nothing could be drawn: the error
// tone and the reason on row 3 until a key, then the screen redrawn.
bool viewGraphs(Ui& ui, const GraphState& graphs, FileService& files, FileState& names) {
  const GraphSeries series = collectGraphs(ui.sheet, graphs);
  if (series.problem) {
    refuse(ui, seriesProblemMessage(series));
    return false;
  }
  GraphicsScreen chart;
  const GraphResult drawn = renderGraph(graphs.xAxisTitle, graphs.yAxisTitle, series.table, series.seriesCount,
                                        graphs.current().gridMode, chart);
  if (!drawn.drawn()) {
    refuse(ui, " " + std::string(graphRefusalText(*drawn.refusal)) + ": nothing drawn ");
    return false;
  }
  if (auto note = unequalRangesNote(series)) chart.printAt(kNoteRow, kNoteColumn, *note);
  viewChart(ui, chart, files, names);
  redrawWindow(ui);
  return true;
}

// The level of the current graph. ShowMenuAgain: back to the choice level.
MenuResult graphLevel(GraphCommand& c) {
  for (;;) {
    const auto letter = chooseFromMenu(c.ui, kGraphLevelMenu, "XYLSBGVRQ");
    if (!letter || *letter == 'Q') return MenuResult::ShowMenuAgain;
    GraphDefinition& graph = c.graphs.current();
    switch (*letter) {
      case 'X':
      case 'Y':
        if (!askRange(c, *letter)) return MenuResult::BackToSheet;
        break;
      case 'L':
        graph.plotStyle = kStyleLine;
        break;
      case 'S':
        graph.plotStyle = kStyleSymbols;
        break;
      case 'B':
        graph.plotStyle = kStyleBoth;
        break;
      case 'G':
        chooseGrid(c.ui, graph.gridMode);
        break;
      case 'V':
        if (!viewGraphs(c.ui, c.graphs, c.files, c.names)) return MenuResult::BackToSheet;
        break;
      case 'R':
        // The style stays.
        graph.x.reset();
        graph.y.reset();
        graph.gridMode = kGridNone;
        break;
    }
  }
}

}  // namespace

MenuResult graphMenu(Ui& ui, GraphState& graphs, FileService& files, FileState& names) {
  GraphCommand c{ui, graphs, files, names};
  for (;;) {
    const auto letter = chooseFromMenu(ui, kChoiceMenu, "ABCDTVQ");
    if (!letter) return MenuResult::ShowMenuAgain;
    switch (*letter) {
      case 'Q':
        return MenuResult::BackToSheet;
      case 'T':
        askTitles(ui, graphs);
        break;
      case 'V':
        if (!viewGraphs(ui, graphs, files, names)) return MenuResult::BackToSheet;
        break;
      default:
        graphs.currentGraph = *letter - 'A';
        if (graphLevel(c) == MenuResult::BackToSheet) return MenuResult::BackToSheet;
    }
  }
}

}  // namespace tg
