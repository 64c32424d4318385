#include "formula/formula_cache.h"

#include "formula/formula_compiler.h"
#include "sheet/number_recognition.h"
#include "sheet/text_value.h"

namespace tg {

const FormulaCache::Value& FormulaCache::valueOf(const Sheet& sheet, int row, int col) {
  if (values_.empty()) values_.resize(kRowCount * kColCount);
  ValueEntry& entry = values_[indexOf(row, col)];
  const std::string& text = sheet.cellText[row][col];
  if (entry.text != text) {
    entry.text = text;
    entry.value = {textValue(text), readsAsNumber(text)};
  }
  return entry.value;
}

void FormulaCache::valueWritten(int row, int col, const std::string& text, double number) {
  if (values_.empty()) values_.resize(kRowCount * kColCount);
  ValueEntry& entry = values_[indexOf(row, col)];
  entry.text = text;
  entry.value = {number, true};
}

const CompiledFormula* FormulaCache::compiledOf(const Sheet& sheet, int row, int col) {
  if (formulas_.empty()) formulas_.resize(kRowCount * kColCount);
  FormulaEntry& entry = formulas_[indexOf(row, col)];
  const std::string& formula = sheet.cellFormula[row][col];
  if (!entry.made || entry.formula != formula) {
    entry.formula = formula;
    entry.made = true;
    entry.compiled = compileFormula(formula, entry.form);
  }
  return entry.compiled ? &entry.form : nullptr;
}

}  // namespace tg
