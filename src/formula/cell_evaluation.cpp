#include "formula/cell_evaluation.h"

#include <string_view>

#include "formula/dispatcher.h"
#include "formula/evaluator.h"
#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "formula/references.h"
#include "formula/steam_call.h"
#include "sheet/number_text.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

// A number literal: digits and points, ended by an operator, ")" or the end
// of the text. Leaves scanPos on the ending character.
void readNumberLiteral(FormulaEngine& e) {
  FormulaState& f = e.formula;
  const std::string& w = f.workFormula;
  const std::size_t start = static_cast<std::size_t>(f.scanPos - 1);
  const std::size_t end = digitRunEnd(w, start);
  if (end < w.size() && std::string_view("+-*^)/").find(w[end]) == std::string_view::npos) {
    reportFormulaError(e);
    return;
  }
  operandSlot(f, f.nextSlot) = checkedSingle(textValue(std::string_view(w).substr(start, end - start)));
  ++f.nextSlot;
  f.scanPos = static_cast<int>(end) + 1;
}

bool isSteamCall(const std::string& w, std::size_t at) {
  return at + 1 < w.size() && w[at + 1] == '@' &&
         std::string_view("PTHSV").find(w[at]) != std::string_view::npos;
}

// Every operand handler stores one value (or sets formulaError) and leaves
// scanPos on the character that ends its operand, which the walk passes
// over: in a well-formed formula the operator that follows.
void walk(FormulaEngine& e) {
  FormulaState& f = e.formula;
  while (f.scanPos <= f.formulaLength) {
    const std::size_t at = static_cast<std::size_t>(f.scanPos - 1);
    const unsigned char c = static_cast<unsigned char>(f.workFormula[at]);
    if (c == '@') {
      dispatchFunction(e);
    } else if (c < '.') {
      // operators, parentheses, "," and blanks
    } else if (isSteamCall(f.workFormula, at)) {
      steamPropertyCall(e);
    } else if (c >= 'A' && c <= 'Z') {
      readFormulaReference(e);
    } else if (c == '.' || (c >= '0' && c <= '9')) {
      readNumberLiteral(e);
    }
    if (f.formulaError) return;
    ++f.scanPos;
  }
}

void showEvaluatorError(FormulaEngine& e) {
  FormulaState& f = e.formula;
  e.sheet.text(f.evalRow, f.evalCol) = kNoCalcText;
  f.formulaError = {FormulaErrorReason::EvaluationError};
  e.display.evaluatorError(f.formulaError);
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
    walk(e);
    if (f.formulaError) return;
    switch (evaluateExpression(f.operandSlots, f.workFormula, f.nextSlot - 1)) {
      case kEvaluated:
        return;
      case kRunTimeFault:
        reportFormulaError(e, FormulaErrorReason::EvaluationError);
        return;
      default:
        showEvaluatorError(e);
        return;
    }
  } catch (const EvaluationFault&) {
    reportFormulaError(e, FormulaErrorReason::EvaluationError);
  }
}

}  // namespace

EvaluationOutcome evaluateCell(FormulaEngine& e) {
  FormulaState& f = e.formula;
  Sheet& s = e.sheet;
  f.operandSlots.fill(0);
  f.formulaError = {};
  f.pendingColours.clear();
  const std::string& formula = s.formula(f.evalRow, f.evalCol);
  const bool signFirst = !formula.empty() && (formula[0] == '-' || formula[0] == '+');
  f.workFormula.clear();
  if (signFirst) f.workFormula.push_back('0');
  f.workFormula.append(formula);
  f.formulaLength = static_cast<int>(f.workFormula.size());
  f.nextSlot = 1;
  f.scanPos = 1;

  computeFormula(e);

  std::string& cellText = s.text(f.evalRow, f.evalCol);
  if (!f.formulaError) {
    cellText = padCellText(numberText(f.operandSlots[1]));
    applyPendingColours(e);
    return EvaluationOutcome::Stored;
  }
  // A failed formula never shows a value that looks current: on its own it
  // shows "  no calc ", in a sweep "ERROR" when the error was reported and
  // "  no calc " otherwise.
  if (f.evalMode == EvaluationMode::SingleCell) {
    e.display.errorTone();
    cellText = kNoCalcText;
  } else if (cellText != kReportedErrorText) {
    cellText = kNoCalcText;
  }
  return f.formulaError.is(FormulaErrorReason::EmptyCell) ? EvaluationOutcome::EmptyCell
                                                           : EvaluationOutcome::Failed;
}

}  // namespace tg
