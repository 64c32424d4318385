// F9: every formula of the used extent evaluated once per sweep, column by
// column or row by row, the sweep repeated while an @ITER has not
// converged; Esc stops it before the next cell. No ordering by dependence.
#include "formula/recalculation.h"

#include "formula/cell_evaluation.h"
#include "formula/references.h"
#include "menus/menu.h"
#include "screen/draw.h"
#include "sheet/sheet_commands.h"

namespace tg {

namespace {

constexpr std::size_t kProgressWidth = 79;

bool escapePressed(Program& p) {
  const auto key = p.platform.pollKey();
  return key && !key->extended && key->code == 27;  // any other key is thrown away
}

// Shows "A12 : +A10*2" on row 3 and evaluates the cell if it has a formula.
// False when Esc stops the sweep.
bool visitCell(Program& p, int row, int col, std::string& line) {
  if (escapePressed(p)) return false;
  const std::string& formula = p.sheet.cellFormula[row][col];
  line = referenceText(row, col);
  line += " : ";
  line += formula;
  line.resize(kProgressWidth, ' ');
  p.console.setColour(14, 1);
  p.console.writeAt(3, 1, line);
  if (!formula.empty()) {
    p.formula.evalRow = static_cast<std::int16_t>(row);
    p.formula.evalCol = static_cast<std::int16_t>(col);
    evaluateCell(p);
  }
  return true;
}

// One sweep; false when Esc stopped it. The extent of the outer loop is read
// when the sweep starts, that of the inner loop at each of its starts.
bool sweep(Program& p) {
  const Sheet& s = p.sheet;
  std::string line;
  if (p.formula.evalMode == 2) {
    for (int r = 0, lastRow = s.usedLastRow; r <= lastRow; ++r)
      for (int c = 0, lastCol = s.usedLastCol; c <= lastCol; ++c)
        if (!visitCell(p, r, c, line)) return false;
  } else {
    for (int c = 0, lastCol = s.usedLastCol; c <= lastCol; ++c)
      for (int r = 0, lastRow = s.usedLastRow; r <= lastRow; ++r)
        if (!visitCell(p, r, c, line)) return false;
  }
  return true;
}

}  // namespace

void recalculate(Program& p) {
  showWait(p);
  p.formula.evalMode = p.sheet.recalcOrder == 2 ? 2 : 1;
  p.formula.iterateAgain = 0;
  while (sweep(p) && p.formula.iterateAgain == 1) {
  }
  p.sheet.recalcIndicator = kBlankCellText;
  p.platform.tone(250, 1);
  redrawCells(p);
}

void chooseRecalcOrder(Program& p) {
  for (;;) {
    chooseFromMenu(p, "Column  Row");
    const std::string& key = p.keys.keyText;
    if (isEscape(p.keys)) return;
    if (p.keys.extKeyChar == ";") continue;  // F1 showed the help; the order stays
    const std::size_t at = key.size() == 1 ? std::string_view("CR").find(key[0]) : std::string_view::npos;
    p.sheet.recalcOrder = at == std::string_view::npos ? 0 : static_cast<std::int16_t>(at + 1);
    if (p.sheet.recalcOrder != 0) return;
  }
}

}  // namespace tg
