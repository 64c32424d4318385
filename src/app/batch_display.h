// The formula engine's display in the batch run: no screen, no keys, no
// tones. It never asks to stop, and keeps how each formula's last
// evaluation ended: the failures with their reasons, the @ITERs that still
// asked for another sweep, and the turbine calls warned about. The run
// (batch_run.h) reports them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formula/formula_display.h"
#include "sheet/sheet.h"

namespace tg {

struct CellOutcome {
  int row = 0, col = 0;
  // The failure as "Evaluation error in @ELEP": the reason, and the call it
  // arose in when it arose in one; empty when the formula evaluated.
  std::string failure;
  bool stillIterating = false;  // its @ITER asked for another sweep
};

class BatchDisplay : public FormulaDisplay {
 public:
  explicit BatchDisplay(const Sheet& sheet) : sheet_(sheet) {}

  void formulaError(const FormulaError&) override {}
  void evaluatorError(const FormulaError&) override {}
  void errorTone() override {}
  void bucketLengthUnavailable(const FormulaError&) override {}
  void iteration(float, float, float) override { iterated_ = true; }
  void tone(int, int) override {}
  bool stopRequested() override { return false; }
  void progress(int row, int col, const std::string&) override {
    iterated_ = false;
    rangeWarnings_.forgetCell(row, col);
  }
  void rangeWarning(const RangeWarning& warning) override { rangeWarnings_.add(warning); }
  void evaluated(int row, int col, const FormulaState& state) override;

  // Forgets every evaluation, as before the first.
  void forget();

  // The cells whose last evaluation failed or still iterated, in the order
  // of those evaluations.
  std::vector<CellOutcome> outcomes() const;
  // The calls of cells that evaluated, warned about in their last evaluation.
  const std::vector<RangeWarning>& rangeWarnings() const { return rangeWarnings_.list(); }

 private:
  const Sheet& sheet_;
  bool iterated_ = false;  // the cell being evaluated called @ITER
  long evaluations_ = 0;
  // By cell: the evaluation's number and its outcome. Cells that evaluated
  // cleanly are not kept.
  std::map<std::pair<int, int>, std::pair<long, CellOutcome>> kept_;
  RangeWarnings rangeWarnings_;
};

}  // namespace tg
