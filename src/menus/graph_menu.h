// The Graph menu: the choice of a graph ("A B C D  Titles  View  Quit"),
// the level of one graph ("X Y  Line  Symbols  Both  Grid  View  Reset
// Quit") with its grid menu, the range and title prompts, and View. What a
// graph holds is graph/graph_state.h, reading its values graph/graph_series.h,
// drawing them graph/render_graph.h; the chart on the screen, with its
// picture key, is graph_view.h.
#pragma once

#include "files/file_state.h"
#include "graph/graph_state.h"
#include "input/menu_choice.h"
#include "platform/file_service.h"
#include "ui/ui.h"

namespace tg {

// ShowMenuAgain after Esc at the choice level (the main menu again);
// BackToSheet after Q and after a refusal, whose message was shown on row 3.
MenuResult graphMenu(Ui& ui, GraphState& graphs, FileService& files, FileState& names);

}  // namespace tg
