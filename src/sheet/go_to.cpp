// F5: the cell comes from the source-range prompt; the window is placed so
// that the cell lands on its second line and in its second column, except
// at the sheet's edges.
#include "sheet/go_to.h"

#include <algorithm>

#include "formula/range_prompts.h"
#include "screen/draw.h"

namespace tg {

void goToCell(Program& p) {
  Sheet& s = p.sheet;
  drawCell(p, s.cursorRow, s.cursorCol, false);
  p.formula.rangeLabel = "Go To Cell ";
  promptRangeFrom(p);
  // The last corner typed is the cell. An empty answer, or one whose last
  // corner is no cell on the sheet, leaves the cursor where it was; the
  // window is still placed around it, as after Esc.
  if (promptedCellOnSheet(p)) {
    s.cursorRow = p.formula.rangeLastRow;
    s.cursorCol = p.formula.rangeLastCol;
  }
  s.windowTopRow = static_cast<std::int16_t>(std::clamp(s.cursorRow - 1, 0, kMaxWindowTop));
  s.windowLeftCol = static_cast<std::int16_t>(std::clamp(s.cursorCol - 1, 0, kMaxWindowLeft));
  redrawWindow(p);
}

}  // namespace tg
