// F5: the cell comes from the source-range prompt; the window is placed so
// that the cell lands on its second line and in its second column, except
// at the sheet's edges.
#include "menus/go_to.h"

#include "input/range_prompts.h"
#include "screen/draw.h"

namespace tg {

void goToCell(Ui& ui) {
  SheetView& v = ui.view;
  drawCell(ui, v.cursorRow, v.cursorCol, false);
  std::string label = "Go To Cell ";
  const RangeAnswer answer = promptRangeFrom(ui, label);
  // The last corner typed is the cell. An empty answer, or one whose last
  // corner is no cell on the sheet, leaves the cursor where it was; the
  // window is still placed around it, as after Esc.
  if (answer.cellOnSheet()) {
    v.cursorRow = answer.lastRow;
    v.cursorCol = answer.lastCol;
  }
  v.placeWindowAroundCursor();
  redrawWindow(ui);
}

}  // namespace tg
