// The formula engine's display on the console: the formula-error report on
// rows 1 and 3, the @ITER line, the tones, the recalculation's progress
// line and its Esc poll; it keeps the range warnings of F9's sweeps for the
// F9 command to show. The poll and the progress line come at the steps the
// platform says are due (every cell on the headless console, about once a
// millisecond on the terminal); a cell whose line was not shown is shown
// before anything else is written on row 3 and when the sweeps end, so row
// 3 ends as it would have had every line been shown.
#pragma once

#include "formula/formula_display.h"
#include "ui/ui.h"

namespace tg {

class FormulaScreen : public FormulaDisplay {
 public:
  explicit FormulaScreen(Ui& ui) : ui_(ui) {}

  void formulaError(const FormulaError& error) override;
  void evaluatorError(const FormulaError& error) override;
  void errorTone() override { ui_.errorTone(); }
  void bucketLengthUnavailable(const FormulaError& error) override;
  void iteration(float newValue, float oldValue, float tolerance) override;
  void tone(int hertz, int ticks) override { ui_.platform.tone(hertz, ticks); }
  bool stopRequested() override {
    progressDue_ = ui_.platform.progressDue();
    return progressDue_ && ui_.escPressed();
  }
  void progress(int row, int col, const std::string& formula) override;
  void recalculationEnded() override { showPendingProgress(); }
  void rangeWarning(const RangeWarning& warning) override { rangeWarnings_.add(warning); }
  void evaluated(int row, int col, const FormulaState& state) override {
    if (state.formulaError) rangeWarnings_.forgetCell(row, col);
  }

  // The cells warned about in the sweeps since the F9 command cleared it.
  RangeWarnings& rangeWarnings() { return rangeWarnings_; }

 private:
  // `message` is formulaErrorText(error), which the caller may need too.
  void showOnRow1(const FormulaError& error, const std::string& message);
  void showProgress(int row, int col, const std::string& formula);
  void showPendingProgress();

  Ui& ui_;
  std::string progressLine_;  // kept, so a sweep does not allocate one per cell
  bool progressDue_ = true;   // the platform's answer for the cell being visited
  // The cell visited last whose progress line is not shown yet; none when
  // `pendingFormula_` is null. Its formula is the sheet's own text.
  const std::string* pendingFormula_ = nullptr;
  int pendingRow_ = 0, pendingCol_ = 0;
  RangeWarnings rangeWarnings_;
};

}  // namespace tg
