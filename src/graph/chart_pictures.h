// The charts that View (every defined graph) and the curve fit's Graph
// draw, each ready for the chart view and for a report picture, or the
// reason it cannot be drawn in the words the screen's row 3 and the batch
// run's standard error give it. Pure: the Graph and Data menus show them
// (menus/graph_view.h), --picture and --fit-picture write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engineering/steam_formulation.h"
#include "fit/fit_state.h"
#include "graph/graph_state.h"
#include "platform/graphics/chart_drawing.h"
#include "sheet/sheet.h"

namespace tg {

struct ChartPictures {
  // Set: nothing can be drawn ("No graph is defined (none has Y cells):
  // nothing drawn"), without the blanks row 3 puts around it.
  std::optional<std::string> refusal;
  ChartDrawing screen;  // as the chart view draws it
  ChartDrawing report;  // as a report picture draws it, without the h-s chart
  bool mollier = false;  // the X title marks the chart as an h-s chart (mollier.h)
  // "Pairs drawn (X, Y unequal): A 5, C 12" where the graphs' X and Y
  // ranges differ in length.
  std::optional<std::string> unequalRanges;
};

// The defined graphs of the sheet as View draws them, in the titles and the
// current graph's grid; `sheetName` (the sheet's file name, empty for none)
// heads the picture.
ChartPictures graphPictures(const Sheet& sheet, const GraphState& graphs, std::string_view sheetName);

// The current fit's graph: the curve as a line, the points as symbols,
// without titles or grid.
ChartPictures fitPictures(const FitState& fit, std::string_view sheetName);

// The report picture with the h-s chart behind it when the chart is marked
// as one (or `withBackground`), in the sheet's steam formulation.
ChartDrawing reportWithBackground(const ChartPictures& pictures, bool withBackground, SteamFormulation formulation);

// A sheet's file name as a picture's heading gives it: without its drive
// and directories.
std::string_view sheetNameOf(std::string_view fileName);

}  // namespace tg
