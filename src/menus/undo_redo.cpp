#include "menus/undo_redo.h"

#include <algorithm>
#include <string>

#include "input/row_message.h"
#include "screen/draw.h"
#include "ui/colours.h"

namespace tg {

void showStepTaken(Ui& ui, const std::optional<StepTaken>& taken, StepWay way) {
  const bool undone = way == StepWay::Undone;
  if (!taken) {
    ui.errorTone();
    showNote(ui, undone ? " Nothing to undo " : " Nothing to redo ", colours::kMessage);
    return;
  }
  // What Ctrl-Z puts back is shown, wherever it is; Ctrl-Y returns to the
  // state exactly as Ctrl-Z found it, cursor and window too.
  SheetView& v = ui.view;
  const bool inSight = std::any_of(taken->cells.begin(), taken->cells.end(),
                                   [&](CellRef cell) { return v.inWindow(cell.row, cell.col); });
  if (undone && !inSight && !taken->cells.empty()) {
    v.cursorRow = static_cast<std::int16_t>(taken->cells.front().row);
    v.cursorCol = static_cast<std::int16_t>(taken->cells.front().col);
    v.placeWindowAroundCursor();
  }
  redrawScreen(ui);
  showNote(ui, (undone ? " Undone: " : " Redone: ") + taken->name + " ", colours::kStepTaken);
}

}  // namespace tg
