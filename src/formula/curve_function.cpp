// @CURVE(x): the polynomial that the Data menu fitted, taken at x. The fit
// types 2 and 4 are polynomials in LN(x), types 3 and 4 give LN(y).
#include <cmath>

#include "formula/arguments.h"
#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "formula/function_handlers.h"

namespace tg {

namespace {

bool fitReady(const FitState& fit) {
  return fit.fitCurrent && fit.fitType >= 1 && fit.fitType <= 4 && fit.fitDegree >= 0 &&
         fit.fitCoefficients.size() >= static_cast<std::size_t>(fit.fitDegree) + 1;
}

}  // namespace

void curveFunction(FormulaEngine& e, const FunctionEntry& entry) {
  const FitState& fit = e.fit;
  FormulaState& f = e.formula;
  if (!fitReady(fit)) {
    // Nothing to give the call's slot: refuse the formula.
    e.fit.fitCurrent = false;
    reportFormulaError(e, FormulaErrorReason::NotAllDataDefined);
    return;
  }
  const int first = f.nextSlot;
  if (!readCallArguments(e, openPosition(e, entry), entry.argumentCount, CallForm::Strict)) return;
  const float x = f.operandSlots[static_cast<std::size_t>(first)];
  const bool logX = fit.fitType == 2 || fit.fitType == 4;
  const float u = logX ? checkedSingle(std::log(double(x))) : x;
  float s = fit.fitCoefficients[0];
  float q = 1;
  for (int k = 1; k <= fit.fitDegree; ++k) {
    q = checkedSingle(double(q) * u);
    s = checkedSingle(double(fit.fitCoefficients[static_cast<std::size_t>(k)]) * q + s);
  }
  if (fit.fitType > 2) s = checkedSingle(std::exp(double(s)));
  storeCallValue(e, first, s);
}

}  // namespace tg
