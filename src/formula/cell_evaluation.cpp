#include "formula/cell_evaluation.h"

#include <string_view>

#include "formula/compiled_run.h"
#include "formula/evaluator.h"
#include "formula/expression_walk.h"
#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "formula/sweep_reads.h"
#include "sheet/number_text.h"

namespace tg {

namespace {

// A formula that opens with a sign is evaluated with a "0" before it.
bool takesLeadingZero(std::string_view formula) {
  return !formula.empty() && (formula[0] == '-' || formula[0] == '+');
}

bool isNameCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

void showEvaluatorError(FormulaEngine& e) {
  FormulaState& f = e.formula;
  e.sheet.text(f.evalRow, f.evalCol) = kNoCalcText;
  f.formulaError = {FormulaErrorReason::EvaluationError};
  e.display.evaluatorError(f.formulaError);
}

// What the evaluator's result shows, for the formula's arithmetic and an
// argument's alike: a run-time fault is an evaluation error reported as
// faults are, more than 80 tokens a formula too long, any other refusal an
// evaluation error on row 1 alone.
void showEvaluatorResult(FormulaEngine& e, EvaluatorResult result) {
  switch (result) {
    case EvaluatorResult::kEvaluated:
      return;
    case EvaluatorResult::kRunTimeFault:
      reportFormulaError(e, FormulaErrorReason::EvaluationError);
      return;
    case EvaluatorResult::kTooManyTokens:
      reportFormulaError(e, FormulaErrorReason::FormulaTooLong);
      return;
    default:
      showEvaluatorError(e);
      return;
  }
}

void applyPendingColours(FormulaEngine& e) {
  for (const PendingColour& c : e.formula.pendingColours)
    e.sheet.attr(c.row, c.col) = withColour(e.sheet.attr(c.row, c.col), static_cast<float>(c.colour));
}

// The walk and the evaluator under the one fault handler.
void computeFormula(FormulaEngine& e) {
  FormulaState& f = e.formula;
  try {
    if (f.workFormula.find('|') != std::string::npos) {
      // "|" marks the ends of a call for the evaluator; typed, it would
      // make the two walks disagree on where operands end.
      reportFormulaError(e);
      return;
    }
    walkPart(e, 0, f.workFormula.size());
    if (f.formulaError) return;
    showEvaluatorResult(e, evaluatePart(e, 1, 0, f.workFormula.size()));
  } catch (const ArithmeticRefused& refused) {
    showEvaluatorResult(e, refused.result);
  } catch (const FormulaTooLong&) {
    reportFormulaError(e, FormulaErrorReason::FormulaTooLong);
  } catch (const EvaluationFault&) {
    reportFormulaError(e, FormulaErrorReason::EvaluationError);
  }
}

// The value as the cell's text, and the colours its @COLORs gave. A cell
// that already shows this very result keeps its text.
EvaluationOutcome storeValue(FormulaEngine& e, float value) {
  FormulaState& f = e.formula;
  f.operandSlots[1] = value;
  if (!f.cache.showsResult(e.sheet, f.evalRow, f.evalCol, value)) {
    std::string& cellText = e.sheet.text(f.evalRow, f.evalCol);
    FormulaCellText text = formulaCellText(value);
    cellText = std::move(text.text);
    f.cache.resultWritten(f.evalRow, f.evalCol, cellText, text.value, value);
  }
  applyPendingColours(e);
  return EvaluationOutcome::Stored;
}

// The walk over the text, and its outcome in the cell.
EvaluationOutcome evaluateByText(FormulaEngine& e) {
  FormulaState& f = e.formula;
  Sheet& s = e.sheet;
  f.operandSlots.fill(0);
  f.formulaError = {};
  f.pendingColours.clear();
  f.cellsRead.clear();
  const std::string& formula = s.formula(f.evalRow, f.evalCol);
  f.workFormula.clear();
  if (takesLeadingZero(formula)) f.workFormula.push_back('0');
  f.workFormula.append(formula);
  f.partEnd = f.workFormula.size();
  f.nextSlot = 1;
  f.scanPos = 1;
  f.callPos = 0;
  f.errorReported = false;
  f.callMarks.clear();

  computeFormula(e);

  if (!f.formulaError) return storeValue(e, f.operandSlots[1]);
  std::string& cellText = s.text(f.evalRow, f.evalCol);
  // A failed formula never shows a value that looks current: on its own it
  // shows "  no calc ", in a sweep "ERROR" when the error was reported and
  // "  no calc " otherwise.
  if (f.evalMode == EvaluationMode::SingleCell) {
    e.display.errorTone();
    cellText = kNoCalcText;
  } else if (cellText != kErrorCellText) {
    cellText = kNoCalcText;
  }
  return f.formulaError.is(FormulaErrorReason::EmptyCell) ? EvaluationOutcome::EmptyCell
                                                           : EvaluationOutcome::Failed;
}

}  // namespace

EvaluationOutcome evaluateCell(FormulaEngine& e) {
  FormulaState& f = e.formula;
  f.pendingColours.clear();
  f.cellsRead.clear();
  float value = 0;
  CompiledFormula compiled;
  EvaluationOutcome outcome;
  if (f.cache.compiledOf(e.sheet, f.evalRow, f.evalCol, compiled) && runCompiled(e, compiled, value)) {
    f.formulaError = {};
    f.callPos = 0;
    f.errorReported = false;
    outcome = storeValue(e, value);
  } else {
    outcome = evaluateByText(e);
  }
  tellCellsRead(e);
  return outcome;
}

EvaluationOutcome evaluateCellByText(FormulaEngine& e) {
  const EvaluationOutcome outcome = evaluateByText(e);
  tellCellsRead(e);
  return outcome;
}

EvaluationOutcome evaluateCellAt(FormulaEngine& e, int row, int col, EvaluationMode mode) {
  e.formula.evalRow = static_cast<std::int16_t>(row);
  e.formula.evalCol = static_cast<std::int16_t>(col);
  e.formula.evalMode = mode;
  return evaluateCell(e);
}

std::string failedCallName(const FormulaState& f, std::string_view formula) {
  const int index = f.callPos - 1 - (takesLeadingZero(formula) ? 1 : 0);
  if (f.callPos < 1 || index < 0 || static_cast<std::size_t>(index) >= formula.size()) return {};
  const auto at = static_cast<std::size_t>(index);
  // "@NAME", or a steam call's letter, "@" and mode ("H@PT").
  std::size_t end = at + (formula[at] == '@' ? 1 : 2);
  if (end > formula.size()) return {};
  while (end < formula.size() && isNameCharacter(formula[end])) ++end;
  return std::string(formula.substr(at, end - at));
}

}  // namespace tg
