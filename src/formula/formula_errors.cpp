#include "formula/formula_errors.h"

#include <algorithm>

namespace tg {

std::string formulaErrorText(const std::string& reason) { return " " + reason + " in Formula "; }

int formulaErrorColumn(const std::string& reason) {
  return std::max(1, 67 - static_cast<int>(reason.size()));
}

void reportFormulaError(Program& p) {
  FormulaState& f = p.formula;
  f.workFormula = "ERROR";  // the stored formula is not touched
  p.sheet.text(f.evalRow, f.evalCol) = "ERROR";
  if (f.formulaError.empty()) f.formulaError = "ERROR";
  const std::string message = formulaErrorText(f.formulaError);
  Console& con = p.console;
  con.setColour(30, 4);
  con.writeAt(1, formulaErrorColumn(f.formulaError), message);
  con.setColour(14, 4);
  con.writeAt(3, 1, message);
  con.setColour(7, 0);
  errorTone(p);
  p.sheet.recalcIndicator.clear();
}

void reportWrongArgumentCount(Program& p) {
  p.formula.formulaError = "Wrong number of arguments";
  reportFormulaError(p);
}

void reportIncorrectValues(Program& p) {
  p.formula.formulaError = "Incorrect values";
  reportFormulaError(p);
}

}  // namespace tg
