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

namespace {
constexpr std::size_t kSpareCode = 4096;  // instructions left behind before compact() is worth it
}

void FormulaCache::compile(FormulaEntry& entry, const std::string& formula) {
  if (entry.compiled) liveCode_ -= entry.codeLength;
  if (code_.code.size() > 2 * liveCode_ + kSpareCode) compact();
  const std::size_t codeAt = code_.code.size(), callsAt = code_.calls.size();
  entry.formula = formula;
  entry.made = true;
  entry.compiled = compileFormula(formula, code_);
  if (!entry.compiled) {
    code_.code.resize(codeAt);
    code_.calls.resize(callsAt);
    return;
  }
  entry.codeAt = static_cast<std::uint32_t>(codeAt);
  entry.codeLength = static_cast<std::uint32_t>(code_.code.size() - codeAt);
  entry.callsAt = static_cast<std::uint32_t>(callsAt);
  entry.callsLength = static_cast<std::uint32_t>(code_.calls.size() - callsAt);
  liveCode_ += entry.codeLength;
}

void FormulaCache::compact() {
  CompiledCode kept;
  kept.code.reserve(liveCode_ + kSpareCode);
  for (int c = 0; c < kColCount; ++c) {
    for (int r = 0; r < kRowCount; ++r) {
      FormulaEntry& entry = formulaEntry(r, c);
      if (!entry.compiled) continue;
      const auto code = code_.code.begin() + entry.codeAt;
      const auto calls = code_.calls.begin() + entry.callsAt;
      entry.codeAt = static_cast<std::uint32_t>(kept.code.size());
      entry.callsAt = static_cast<std::uint32_t>(kept.calls.size());
      kept.code.insert(kept.code.end(), code, code + entry.codeLength);
      kept.calls.insert(kept.calls.end(), calls, calls + entry.callsLength);
    }
  }
  code_ = std::move(kept);
}

}  // namespace tg
