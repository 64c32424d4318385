// The one adapter between the dispatch table and the turbine functions of
// engineering/: the strict call form, then the computation's outcome shown
// as the formula engine shows its errors, and during F9 the ranges the
// value lies beyond told to the display.
#include "engineering/turbine_functions.h"
#include "engineering/turbine_ranges.h"
#include "formula/arguments.h"
#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "formula/formula_values.h"
#include "formula/function_handlers.h"

namespace tg {

// What the evaluating cell shows now, for the functions that start their
// iteration from it.
TurbineCall turbineCall(const FormulaEngine& e, std::span<const float> args) {
  const FormulaCache::Value shown = e.formula.cache.valueOf(e.sheet, e.formula.evalRow, e.formula.evalCol);
  TurbineCall call{args};
  call.formulation = e.sheet.steamFormulation;
  call.hasPreviousValue = shown.readsAsNumber;
  if (call.hasPreviousValue) call.previousCellValue = checkedSingle(shown.number);
  return call;
}

// Warnings belong to F9: a formula entered at the prompt is told about at
// the next recalculation, and the batch run's sweep reports them.
std::optional<RangeWarning> turbineWarning(const FormulaEngine& e, const TurbineFunction& function,
                                           std::span<const float> args, float value) {
  if (e.formula.evalMode == EvaluationMode::SingleCell) return std::nullopt;
  std::vector<std::string> findings = rangeFindings(function, args, value);
  if (findings.empty()) return std::nullopt;
  return RangeWarning{e.formula.evalRow, e.formula.evalCol, std::string(function.name), std::move(findings)};
}

void turbineFunction(FormulaEngine& e, const FunctionEntry& entry) {
  const TurbineFunction* function = findTurbineFunction(entry.name);
  if (!function) {
    reportFormulaError(e);
    return;
  }
  FormulaState& f = e.formula;
  const int first = f.nextSlot;
  if (!readCallArguments(e, openPosition(e, entry), function->argumentCount(), CallForm::Strict)) return;
  const auto args =
      std::span<const float>(f.operandSlots)
          .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(function->argumentCount()));
  const TurbineOutcome outcome = function->compute(turbineCall(e, args));
  switch (outcome.kind) {
    case TurbineOutcome::Kind::Value:
      // Before the value takes the first argument's slot.
      if (std::optional<RangeWarning> warning = turbineWarning(e, *function, args, outcome.value))
        e.display.rangeWarning(*warning);
      storeCallValue(e, first, outcome.value);
      break;
    case TurbineOutcome::Kind::IncorrectValues:
      reportFormulaError(e, FormulaErrorReason::IncorrectValues);
      break;
    case TurbineOutcome::Kind::Error:
      reportFormulaError(e);
      break;
    case TurbineOutcome::Kind::BucketLengthUnavailable:
      // The bucket length is also the report's reason: row 3 is written over
      // by the report and the reopened prompt, row 1 stays, so the user
      // still reads why the formula failed.
      f.formulaError = {FormulaErrorReason::BucketLengthUnavailable, outcome.bucketLength};
      e.display.bucketLengthUnavailable(f.formulaError);
      reportFormulaError(e);
      break;
    case TurbineOutcome::Kind::EvaluationError:
      throw EvaluationFault("turbine computation fault");
  }
}

}  // namespace tg
