// What Ctrl-Z and Ctrl-Y show: the sheet as the step leaves it, and on
// row 3 what was undone or redone. The steps themselves are the sheet
// history's (history/sheet_history.h).
#pragma once

#include <optional>

#include "history/sheet_history.h"
#include "ui/ui.h"

namespace tg {

enum class StepWay { Undone, Redone };

// The sheet redrawn at the cursor and window of the state the step returns
// to; after an undo, when none of the cells it changed is in that window,
// the cursor goes to the first of them. Row 3 says
// " Undone: COPY A0..A2 TO B0 " until the next redraw. Nothing taken: the
// tone and " Nothing to undo " (or redo).
void showStepTaken(Ui& ui, const std::optional<StepTaken>& taken, StepWay way);

}  // namespace tg
