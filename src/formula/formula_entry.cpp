// The FORMULA prompt: edit, store, evaluate this one cell; after an error
// that the user must correct, the prompt opens again on the stored formula.
#include "formula/formula_entry.h"

#include "formula/cell_evaluation.h"
#include "input/line_editor.h"
#include "input/main_loop.h"
#include "sheet/sheet_commands.h"

namespace tg {

void enterFormula(Program& p, std::string startText) {
  Sheet& s = p.sheet;
  std::string text = std::move(startText);
  for (;;) {
    editLine(p, ">", text, "FORMULA", 32, p.keys.keyCode, p.keys.extKeyChar);
    p.screen.cursorCellSnapshot = s.cursorText();
    if (p.keys.keyCode == 27) break;
    s.cursorFormula() = text;
    s.recalcIndicator = kRecalcOn;
    s.coverCell(s.cursorRow, s.cursorCol);
    // An erased formula leaves its last value behind as a constant.
    if (text.empty()) break;
    p.formula.evalRow = s.cursorRow;
    p.formula.evalCol = s.cursorCol;
    p.formula.evalMode = 0;
    showWait(p);
    if (evaluateCell(p) != EvaluationOutcome::Failed) break;
    text = s.cursorFormula();
  }
  finishOnSheet(p);
}

}  // namespace tg
