// The formula engine's display on the console: the formula-error report on
// rows 1 and 3, the @ITER line, the tones, the recalculation's progress
// line and its Esc poll.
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
  bool stopRequested() override { return ui_.escPressed(); }
  void progress(int row, int col, const std::string& formula) override;

 private:
  // `message` is formulaErrorText(error), which the caller may need too.
  void showOnRow1(const FormulaError& error, const std::string& message);

  Ui& ui_;
  std::string progressLine_;  // kept, so a sweep does not allocate one per cell
};

}  // namespace tg
