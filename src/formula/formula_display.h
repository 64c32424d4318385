// What the screen shows in the middle of an evaluation or a recalculation.
// The engine calls it at the moments the user must see something; the
// terminal UI implements it on the console (screen/formula_screen.h), the
// batch mode without a terminal.
#pragma once

#include <string>

#include "formula/formula_errors.h"
#include "formula/formula_state.h"
#include "formula/range_warnings.h"

namespace tg {

class FormulaDisplay {
 public:
  virtual ~FormulaDisplay() = default;

  // A formula error: " reason in Formula " on rows 1 and 3, the error tone.
  virtual void formulaError(const FormulaError& error) = 0;
  // The evaluator refused the formula's arithmetic: the tone, then
  // " Evaluation error in Formula " on row 1 only.
  virtual void evaluatorError(const FormulaError& error) = 0;
  // A formula evaluated on its own failed: the error tone alone.
  virtual void errorTone() = 0;
  // @UEEP with a bucket length it has no curve for: the message on row 3,
  // before the report.
  virtual void bucketLengthUnavailable(const FormulaError& error) = 0;
  // @ITER: "v1= ... v2= ... Tolerance= ..." on row 3.
  virtual void iteration(float newValue, float oldValue, float tolerance) = 0;
  // @SOUND: a tone of `hertz` for `ticks` clock ticks.
  virtual void tone(int hertz, int ticks) = 0;

  // F9: asked before each cell; true stops the recalculation (Esc).
  virtual bool stopRequested() = 0;
  // F9: the cell about to be visited, "A12 : +A10*2" on row 3. The terminal
  // shows it about once a millisecond (the cell reached then), and always
  // before anything else is shown on row 3 and when the sweeps end.
  virtual void progress(int row, int col, const std::string& formula) = 0;
  // F9: the sweeps have ended, finished or stopped.
  virtual void recalculationEnded() {}
  // F9: a turbine call of the cell being swept gave its value where its
  // method has no figures. The value stands; after F9 row 3 names the first
  // such call and how many more there were, and the batch run gives a
  // "warning: " line for each.
  virtual void rangeWarning(const RangeWarning& /*warning*/) {}
  // F9: the formula of (row, col) has been evaluated; the state's
  // formulaError says whether it failed, and why. The screen has already
  // shown what the user sees; the batch run keeps the outcome.
  virtual void evaluated(int /*row*/, int /*col*/, const FormulaState& /*state*/) {}
};

}  // namespace tg
