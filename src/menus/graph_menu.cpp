// The Graph menu's two levels and View. Every refusal (an X or Y answer
// that cannot be a graph's cells, nothing to draw) sounds the error tone,
// names its reason on row 3 and ends the menu at the sheet.
#include "menus/graph_menu.h"

#include <string>

#include "graph/chart_pictures.h"
#include "graph/graph_series.h"
#include "graph/render_graph.h"
#include "input/line_editor.h"
#include "input/range_prompts.h"
#include "input/row_message.h"
#include "menus/graph_view.h"
#include "screen/draw.h"

namespace tg {

namespace {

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

// X or Y for the current graph. A refused answer ends the menus; the graph
// keeps the cells it had.
template <char kAxis>
MenuResult askRange(GraphCommand& c) {
  const char letter = graphLetter(c.graphs.currentGraph);
  std::string label = kAxis == 'X' ? std::string("[ Graph ") + letter + " ], X cells x1..xN "
                                   : std::string("[ Graph ") + letter + "], Y cells y1..yN ";
  const RangeAnswer answer = promptRangeFrom(c.ui, label);
  if (answer.cancelled) return MenuResult::ShowMenuAgain;
  // A single cell is a range of one cell; an answer that names no cell
  // keeps its corners off the sheet.
  const GraphRange range = rangeOf(answer.block());
  if (const auto problem = rangeProblem(range)) {
    refuse(c.ui, std::string(" ") + kAxis + " cells refused (" + rangeProblemText(*problem) + "); graph " +
                     letter + " unchanged ");
    return MenuResult::BackToSheet;
  }
  GraphDefinition& graph = c.graphs.current();
  (kAxis == 'X' ? graph.x : graph.y) = range;
  return MenuResult::ShowMenuAgain;
}

MenuResult askTitles(GraphCommand& c) {
  Ui& ui = c.ui;
  GraphState& graphs = c.graphs;
  blankRow(ui.console, 1);
  blankRow(ui.console, 2);
  const EditRules asTyped{"LABEL", 0};
  const EditResult x = editLine(ui, "X axis title ", graphs.xAxisTitle, asTyped);
  if (x.escaped()) return MenuResult::ShowMenuAgain;
  graphs.xAxisTitle = x.text;
  const EditResult y = editLine(ui, "Y axis title ", graphs.yAxisTitle, asTyped);
  if (y.escaped()) return MenuResult::ShowMenuAgain;
  graphs.yAxisTitle = y.text;
  return MenuResult::ShowMenuAgain;
}

// ---- The grid menu: one key. Esc keeps the grid, N X Y B set it and any
// other key but F1 sets none (kGridOtherKey). ----

template <int kGrid>
MenuResult setGrid(GraphDefinition& graph) {
  graph.gridMode = kGrid;
  return MenuResult::ShowMenuAbove;
}

constexpr MenuItem<GraphDefinition> kGridItems[] = {
    {'N', "None", setGrid<kGridNone>},
    {'X', "Xgrid", setGrid<kGridX>},
    {'Y', "Ygrid", setGrid<kGridY>},
    {'B', "Both", setGrid<kGridBoth>},
};
constexpr Menu<GraphDefinition> kGridMenu{
    .items = kGridItems,
    .otherKey = [](GraphDefinition& graph, const KeyState& key) {
      // F1 has shown the help: the grid menu again.
      return key.key == keys::F1 ? MenuResult::ShowMenuAgain : setGrid<kGridOtherKey>(graph);
    },
};

// Draws every defined graph in one chart with the shared titles and the
// current graph's grid, shows it until a key (P keeps a picture, M shows
// the h-s chart) and redraws the sheet's window. False when nothing could
// be drawn: the error tone and the reason on row 3 until a key, then the
// screen redrawn.
bool viewGraphs(Ui& ui, const GraphState& graphs, FileService& files, FileState& names) {
  const ChartPictures pictures = graphPictures(ui.sheet, graphs, sheetNameOf(names.currentFileName));
  if (pictures.refusal) {
    refuse(ui, " " + *pictures.refusal + " ");
    return false;
  }
  viewChart(ui, pictures, files, names);
  redrawWindow(ui);
  return true;
}

// View from either level: a chart that cannot be drawn ends the menus.
MenuResult view(GraphCommand& c) {
  return viewGraphs(c.ui, c.graphs, c.files, c.names) ? MenuResult::ShowMenuAgain : MenuResult::BackToSheet;
}

// ---- The level of the current graph; Q and Esc go back to the choice ----

template <int kStyle>
MenuResult setStyle(GraphCommand& c) {
  c.graphs.current().plotStyle = kStyle;
  return MenuResult::ShowMenuAgain;
}

MenuResult chooseGrid(GraphCommand& c) {
  runMenu(c.ui, kGridMenu, c.graphs.current());
  return MenuResult::ShowMenuAgain;
}

// The style stays.
MenuResult resetGraph(GraphCommand& c) {
  GraphDefinition& graph = c.graphs.current();
  graph.x.reset();
  graph.y.reset();
  graph.gridMode = kGridNone;
  return MenuResult::ShowMenuAgain;
}

MenuResult back(GraphCommand&) { return MenuResult::ShowMenuAbove; }

constexpr MenuItem<GraphCommand> kGraphLevelItems[] = {
    {'X', "X", askRange<'X'>},
    {'Y', "Y", askRange<'Y'>, true},
    {'L', "Line", setStyle<kStyleLine>},
    {'S', "Symbols", setStyle<kStyleSymbols>},
    {'B', "Both", setStyle<kStyleBoth>},
    {'G', "Grid", chooseGrid},
    {'V', "View", view},
    {'R', "Reset", resetGraph},
    {'Q', "Quit", back},
};
constexpr Menu<GraphCommand> kGraphLevelMenu{kGraphLevelItems};

// ---- The choice of graph ----

template <int kGraph>
MenuResult openGraph(GraphCommand& c) {
  c.graphs.currentGraph = kGraph;
  return runMenu(c.ui, kGraphLevelMenu, c);
}

constexpr MenuItem<GraphCommand> kChoiceItems[] = {
    {'A', "A", openGraph<0>},
    {'B', "B", openGraph<1>, true},
    {'C', "C", openGraph<2>, true},
    {'D', "D", openGraph<3>, true},
    {'T', "Titles", askTitles},
    {'V', "View", view},
    {'Q', "Quit", [](GraphCommand&) { return MenuResult::BackToSheet; }},
};
constexpr Menu<GraphCommand> kChoiceMenu{kChoiceItems};

}  // namespace

MenuResult graphMenu(Ui& ui, GraphState& graphs, FileService& files, FileState& names) {
  GraphCommand c{ui, graphs, files, names};
  return runMenu(ui, kChoiceMenu, c);
}

}  // namespace tg
