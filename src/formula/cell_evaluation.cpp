#include "formula/cell_evaluation.h"

#include <string_view>

#include "formula/dispatcher.h"
#include "formula/evaluator.h"
#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "sheet/number_text.h"
#include "formula/references.h"
#include "formula/steam_call.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

// A number literal: digits and points, ended by an operator, ")" or the end
// of the text. Leaves scanPos on the ending character.
void readNumberLiteral(Program& p) {
  FormulaState& f = p.formula;
  const std::string& w = f.workFormula;
  const std::size_t start = static_cast<std::size_t>(f.scanPos - 1);
  const std::size_t end = digitRunEnd(w, start);
  if (end < w.size() && std::string_view("+-*^)/").find(w[end]) == std::string_view::npos) {
    reportFormulaError(p);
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
void walk(Program& p) {
  FormulaState& f = p.formula;
  while (f.scanPos <= f.formulaLength) {
    const std::size_t at = static_cast<std::size_t>(f.scanPos - 1);
    const unsigned char c = static_cast<unsigned char>(f.workFormula[at]);
    if (c == '@') {
      dispatchFunction(p);
    } else if (c < '.') {
      // operators, parentheses, "," and blanks
    } else if (isSteamCall(f.workFormula, at)) {
      steamPropertyCall(p);
    } else if (c >= 'A' && c <= 'Z') {
      readFormulaReference(p);
    } else if (c == '.' || (c >= '0' && c <= '9')) {
      readNumberLiteral(p);
    }
    if (!f.formulaError.empty()) return;
    ++f.scanPos;
  }
}

void showEvaluatorError(Program& p) {
  FormulaState& f = p.formula;
  errorTone(p);
  p.sheet.text(f.evalRow, f.evalCol) = kNoCalcText;
  f.formulaError = "Evaluation error";
  p.console.setColour(30, 4);
  p.console.writeAt(1, formulaErrorColumn(f.formulaError), formulaErrorText(f.formulaError));
}

void applyPendingColours(Program& p) {
  for (const PendingColour& c : p.formula.pendingColours)
    p.sheet.attr(c.row, c.col) = withColour(p.sheet.attr(c.row, c.col), static_cast<float>(c.colour));
}

// The walk and the evaluator under the one fault handler.
void computeFormula(Program& p) {
  FormulaState& f = p.formula;
  try {
    if (f.workFormula.find('|') != std::string::npos) {
      // "|" marks the ends of a call for the evaluator; typed, it would
      // make the two walks disagree on where operands end.
      reportFormulaError(p);
      return;
    }
    walk(p);
    if (!f.formulaError.empty()) return;
    if (evaluateExpression(f.operandSlots, f.workFormula, f.nextSlot - 1) != kEvaluated)
      showEvaluatorError(p);
  } catch (const EvaluationFault&) {
    f.formulaError = "Evaluation error";
    reportFormulaError(p);
  }
}

}  // namespace

EvaluationOutcome evaluateCell(Program& p) {
  FormulaState& f = p.formula;
  Sheet& s = p.sheet;
  f.operandSlots.fill(0);
  f.formulaError.clear();
  f.pendingColours.clear();
  const std::string& formula = s.formula(f.evalRow, f.evalCol);
  const bool signFirst = !formula.empty() && (formula[0] == '-' || formula[0] == '+');
  f.workFormula.clear();
  if (signFirst) f.workFormula.push_back('0');
  f.workFormula.append(formula);
  f.formulaLength = static_cast<int>(f.workFormula.size());
  f.nextSlot = 1;
  f.scanPos = 1;

  computeFormula(p);

  std::string& cellText = s.text(f.evalRow, f.evalCol);
  if (f.formulaError.empty()) {
    cellText = padCellText(numberText(f.operandSlots[1]));
    applyPendingColours(p);
    if (f.evalMode == 0) p.screen.cursorCellSnapshot = cellText;
    return EvaluationOutcome::Stored;
  }
  const EvaluationOutcome outcome =
      f.formulaError == "EMPTY CELL" ? EvaluationOutcome::EmptyCell : EvaluationOutcome::Failed;
  if (f.evalMode == 0) {
    errorTone(p);
    cellText = kNoCalcText;
    p.screen.cursorCellSnapshot = kNoCalcText;
  }
  return outcome;
}

}  // namespace tg
