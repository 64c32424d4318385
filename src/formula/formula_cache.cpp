#include "formula/formula_cache.h"

#include "formula/formula_compiler.h"
#include "sheet/number_recognition.h"
#include "sheet/text_value.h"

namespace tg {

void FormulaCache::readValue(ValueEntry& entry, const std::string& text) {
  entry.text = text;
  entry.value = {textValue(text), readsAsNumber(text)};
  entry.fromResult = false;
}

void FormulaCache::resultWritten(int row, int col, const std::string& text, double number, float result) {
  ValueEntry& entry = valueEntry(row, col);
  entry.text = text;
  entry.value = {number, true};
  entry.fromResult = true;
  entry.resultBits = std::bit_cast<std::uint32_t>(result);
}

void FormulaCache::compile(FormulaEntry& entry, const std::string& formula) {
  entry.formula = formula;
  entry.made = true;
  entry.compiled = compileFormula(formula, entry.form);
}

}  // namespace tg
