// The one adapter between the dispatch table and the turbine functions of
// engineering/: the strict call form, then the computation's outcome shown
// as the formula engine shows its errors.
#include "engineering/turbine_functions.h"
#include "formula/arguments.h"
#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "formula/function_handlers.h"
#include "formula/references.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

// What the evaluating cell shows now, for the functions that start their
// iteration from it.
TurbineCall callFromCell(const Program& p, std::span<const float> args) {
  const std::string& shown = p.sheet.cellText[p.formula.evalRow][p.formula.evalCol];
  TurbineCall call{args};
  call.hasPreviousValue = textReadsAsNumber(shown);
  if (call.hasPreviousValue) call.previousCellValue = checkedSingle(textValue(shown));
  return call;
}

}  // namespace

void turbineFunction(Program& p, const FunctionEntry& entry) {
  const TurbineFunction* function = findTurbineFunction(entry.name);
  if (!function) {
    reportFormulaError(p);
    return;
  }
  FormulaState& f = p.formula;
  const int first = f.nextSlot;
  if (!readCallArguments(p, openPosition(p, entry), function->argumentCount, CallForm::Strict)) return;
  const auto args =
      std::span<const float>(f.operandSlots)
          .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(function->argumentCount));
  const TurbineOutcome outcome = function->compute(callFromCell(p, args));
  if (!outcome.row3Message.empty()) p.console.writeAt(3, 1, outcome.row3Message);
  switch (outcome.kind) {
    case TurbineOutcome::Kind::Value:
      storeCallValue(p, first, outcome.value);
      break;
    case TurbineOutcome::Kind::IncorrectValues:
      reportIncorrectValues(p);
      break;
    case TurbineOutcome::Kind::Error:
      // The row-3 message (the bucket length) is also the report's reason:
      // row 3 is written over by the report and the reopened prompt, row 1
      // stays, so the user still reads why the formula failed.
      f.formulaError = outcome.row3Message;
      reportFormulaError(p);
      break;
    case TurbineOutcome::Kind::EvaluationError:
      throw EvaluationFault("turbine computation fault");
  }
}

}  // namespace tg
