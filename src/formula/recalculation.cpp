#include "formula/recalculation.h"

#include "formula/cell_evaluation.h"

namespace tg {

namespace {

// Shows the cell's progress and evaluates it if it has a formula. False
// when the display asked to stop before it.
bool visitCell(FormulaEngine& e, int row, int col) {
  if (e.display.stopRequested()) return false;
  const std::string& formula = e.sheet.cellFormula[row][col];
  e.display.progress(row, col, formula);
  if (!formula.empty()) {
    e.formula.evalRow = static_cast<std::int16_t>(row);
    e.formula.evalCol = static_cast<std::int16_t>(col);
    evaluateCell(e);
    e.display.evaluated(row, col, e.formula);
  }
  return true;
}

// One sweep; false when it was stopped. The extent of the outer loop is read
// when the sweep starts, that of the inner loop at each of its starts.
bool sweep(FormulaEngine& e) {
  const Sheet& s = e.sheet;
  if (e.formula.evalMode == EvaluationMode::ByRows) {
    for (int r = 0, lastRow = s.usedLastRow; r <= lastRow; ++r)
      for (int c = 0, lastCol = s.usedLastCol; c <= lastCol; ++c)
        if (!visitCell(e, r, c)) return false;
  } else {
    for (int c = 0, lastCol = s.usedLastCol; c <= lastCol; ++c)
      for (int r = 0, lastRow = s.usedLastRow; r <= lastRow; ++r)
        if (!visitCell(e, r, c)) return false;
  }
  return true;
}

}  // namespace

RecalcOrder recalcOrderOf(const Sheet& sheet) {
  return sheet.recalcOrder == 2 ? RecalcOrder::Rows : RecalcOrder::Columns;
}

RecalcEnd recalculateSheet(FormulaEngine& e, RecalcOrder order, int passLimit) {
  e.formula.evalMode = order == RecalcOrder::Rows ? EvaluationMode::ByRows : EvaluationMode::ByColumns;
  e.formula.iterateAgain = false;
  // Counted only under a limit, so an unlimited F9 never overflows the count.
  int passes = 0;
  for (;;) {
    if (!sweep(e)) return RecalcEnd::Stopped;
    if (!e.formula.iterateAgain) return RecalcEnd::Finished;
    if (passLimit != kNoPassLimit && ++passes >= passLimit) return RecalcEnd::StillIterating;
  }
}

}  // namespace tg
