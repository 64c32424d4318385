// @CURVE(x): the polynomial that the Data menu fitted, taken at x; the
// curve itself is the fit's own (fit/curve_value.h), so the sheet, the
// values table and the graph agree.
#include "fit/curve_value.h"
#include "formula/arguments.h"
#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "formula/function_handlers.h"

namespace tg {

void curveFunction(FormulaEngine& e, const FunctionEntry& entry) {
  FormulaState& f = e.formula;
  if (!fitReady(e.fit)) {
    // Nothing to give the call's slot: refuse the formula.
    e.fit.fitCurrent = false;
    reportFormulaError(e, FormulaErrorReason::NotAllDataDefined);
    return;
  }
  const int first = f.nextSlot;
  if (!readCallArguments(e, openPosition(e, entry), entry.argumentCount, CallForm::Strict)) return;
  const CurveValue curve = curveValue(e.fit, f.operandSlots[static_cast<std::size_t>(first)]);
  if (curve.kind != CurveValueKind::Value) throw EvaluationFault("curve outside the single range");
  storeCallValue(e, first, curve.value);
}

}  // namespace tg
