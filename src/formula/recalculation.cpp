#include "formula/recalculation.h"

#include <vector>

#include "formula/cell_evaluation.h"
#include "formula/natural_order.h"

namespace tg {

namespace {

// Shows the cell's progress and evaluates it if it has a formula. False
// when the display asked to stop before it.
bool visitCell(FormulaEngine& e, EvaluationMode mode, int row, int col) {
  if (e.display.stopRequested()) return false;
  const std::string& formula = e.sheet.cellFormula[row][col];
  e.display.progress(row, col, formula);
  if (!formula.empty()) {
    SweepReads& reads = *e.formula.sweepReads;
    reads.beforeEvaluation(e.sheet, {row, col});
    evaluateCellAt(e, row, col, mode);
    reads.afterEvaluation(e.sheet, {row, col});
    e.display.evaluated(row, col, e.formula);
  }
  return true;
}

// One sweep by rows or columns; false when it was stopped. The extent of the
// outer loop is read when the sweep starts, that of the inner loop at each
// of its starts.
bool sweepInPlace(FormulaEngine& e, EvaluationMode mode) {
  const Sheet& s = e.sheet;
  if (mode == EvaluationMode::ByRows) {
    for (int r = 0, lastRow = s.usedLastRow; r <= lastRow; ++r)
      for (int c = 0, lastCol = s.usedLastCol; c <= lastCol; ++c)
        if (!visitCell(e, mode, r, c)) return false;
  } else {
    for (int c = 0, lastCol = s.usedLastCol; c <= lastCol; ++c)
      for (int r = 0, lastRow = s.usedLastRow; r <= lastRow; ++r)
        if (!visitCell(e, mode, r, c)) return false;
  }
  return true;
}

bool sweepInOrder(FormulaEngine& e, EvaluationMode mode, const std::vector<CellRef>& cells) {
  for (const CellRef c : cells)
    if (!visitCell(e, mode, c.row, c.col)) return false;
  return true;
}

// The sweeps' watch on what the formulas read, for as long as they run,
// however they end.
class WatchedSweeps {
 public:
  explicit WatchedSweeps(FormulaState& state) : state_(state) { state_.sweepReads = &reads_; }
  ~WatchedSweeps() { state_.sweepReads = nullptr; }
  WatchedSweeps(const WatchedSweeps&) = delete;
  WatchedSweeps& operator=(const WatchedSweeps&) = delete;
  SweepReads& reads() { return reads_; }

 private:
  FormulaState& state_;
  SweepReads reads_;
};

// Sweeps until no @ITER asks for another (and, UntilSettled, the sweep
// settled), the display asks to stop, or the pass limit comes. The last
// sweep's stale reads go to `result`.
void sweepUntilDone(FormulaEngine& e, RecalcOrder order, const std::vector<CellRef>& cells, int passLimit,
                    SweepAgain again, RecalcResult& result) {
  // The natural order evaluates as a sweep by columns does.
  const EvaluationMode mode = order == RecalcOrder::Rows ? EvaluationMode::ByRows : EvaluationMode::ByColumns;
  WatchedSweeps watch(e.formula);
  // Counted only under a limit, so an unlimited F9 never overflows the count.
  int passes = 0;
  for (;;) {
    watch.reads().startSweep();
    const bool swept = order == RecalcOrder::Natural ? sweepInOrder(e, mode, cells) : sweepInPlace(e, mode);
    if (!swept) {
      result.end = RecalcEnd::Stopped;
      result.staleReads.clear();
      return;
    }
    const bool iterating = e.formula.iterateAgain;
    // While an @ITER sweeps again anyway, only the last sweep's reads matter.
    result.staleReads = iterating && again == SweepAgain::WhileIterating ? std::vector<StaleRead>{}
                                                                         : watch.reads().staleReads();
    if (!iterating && (again == SweepAgain::WhileIterating || result.settled())) {
      result.end = RecalcEnd::Finished;
      return;
    }
    if (passLimit != kNoPassLimit && ++passes >= passLimit) {
      result.end = iterating ? RecalcEnd::StillIterating : RecalcEnd::NotSettled;
      return;
    }
  }
}

}  // namespace

RecalcOrder recalcOrderOf(const Sheet& sheet) {
  switch (sheet.recalcOrder) {
    case 2:
      return RecalcOrder::Rows;
    case 3:
      return RecalcOrder::Natural;
    default:
      return RecalcOrder::Columns;
  }
}

RecalcResult recalculateSheet(FormulaEngine& e, RecalcOrder order, int passLimit, SweepAgain again) {
  RecalcResult result;
  e.formula.iterateAgain = false;
  std::vector<CellRef> cells;
  if (order == RecalcOrder::Natural) {
    NaturalOrder natural = naturalOrder(e.sheet);
    cells = std::move(natural.cells);
    result.cycleWithoutIter = natural.cycleWithoutIter;
    result.cycleIsSelfReference = natural.cycleIsSelfReference;
  }
  sweepUntilDone(e, order, cells, passLimit, again, result);
  e.display.recalculationEnded();
  // RECALC goes unless another sweep would change values; a stop clears it
  // too.
  e.sheet.recalcStatus = result.settled() ? RecalcStatus::Done : RecalcStatus::Needed;
  return result;
}

}  // namespace tg
