#include "formula/formula_cache.h"

#include <limits>

#include "formula/formula_compiler.h"
#include "sheet/number_recognition.h"
#include "sheet/text_value.h"

namespace tg {

namespace {
constexpr std::size_t kSpareCode = 4096;  // instructions left behind before compact() is worth it
}

FormulaCache::Value FormulaCache::readValue(ValueEntry& entry, const std::string& text) {
  const Value value{textValue(text), readsAsNumber(text)};
  keep(entry, text, value);
  return value;
}

void FormulaCache::keep(ValueEntry& entry, const std::string& text, Value value) {
  entry.number = value.number;
  entry.readsAsNumber = value.readsAsNumber;
  entry.fromResult = false;
  entry.kept = text.size() <= kKeptText;
  entry.length = static_cast<std::uint8_t>(entry.kept ? text.size() : 0);
  if (entry.kept) std::memcpy(entry.text, text.data(), text.size());
}

void FormulaCache::resultWritten(int row, int col, const std::string& text, double number, float result) {
  ValueEntry& entry = valueEntry(row, col);
  // `number` is textValue(text), worked out with the text (formulaCellText).
  keep(entry, text, {number, readsAsNumber(text)});
  entry.fromResult = entry.kept;
  entry.resultBits = std::bit_cast<std::uint32_t>(result);
}

void FormulaCache::compile(FormulaEntry& entry, const std::string& formula) {
  if (entry.made) liveCode_ -= wordsOf(entry.textLength) + entry.codeLength;
  if (code_.code.size() > 2 * liveCode_ + kSpareCode) compact();
  entry.made = true;
  entry.compiled = false;
  entry.codeLength = entry.callsLength = 0;
  if (formula.size() > std::numeric_limits<std::uint16_t>::max()) {
    // Not kept: compiled anew, and refused, at every use.
    entry.made = false;
    return;
  }
  // The text first, then what it compiles to.
  entry.codeAt = static_cast<std::uint32_t>(code_.code.size());
  entry.callsAt = static_cast<std::uint32_t>(code_.calls.size());
  entry.textLength = static_cast<std::uint16_t>(formula.size());
  const std::size_t words = wordsOf(formula.size());
  code_.code.resize(code_.code.size() + words);
  if (!formula.empty()) std::memcpy(code_.code.data() + entry.codeAt, formula.data(), formula.size());
  const std::size_t codeAt = code_.code.size();
  entry.compiled = compileFormula(formula, code_);
  if (entry.compiled) {
    entry.codeLength = static_cast<std::uint16_t>(code_.code.size() - codeAt);
    entry.callsLength = static_cast<std::uint16_t>(code_.calls.size() - entry.callsAt);
  } else {
    code_.code.resize(codeAt);
    code_.calls.resize(entry.callsAt);
  }
  liveCode_ += words + entry.codeLength;
}

void FormulaCache::compact() {
  CompiledCode kept;
  kept.code.reserve(liveCode_ + kSpareCode);
  for (std::vector<FormulaEntry>& column : formulas_) {
    for (FormulaEntry& entry : column) {
      if (!entry.made) continue;
      const auto code = code_.code.begin() + entry.codeAt;
      const auto calls = code_.calls.begin() + entry.callsAt;
      entry.codeAt = static_cast<std::uint32_t>(kept.code.size());
      entry.callsAt = static_cast<std::uint32_t>(kept.calls.size());
      const auto words = static_cast<std::ptrdiff_t>(wordsOf(entry.textLength) + entry.codeLength);
      kept.code.insert(kept.code.end(), code, code + words);
      kept.calls.insert(kept.calls.end(), calls, calls + entry.callsLength);
    }
  }
  code_ = std::move(kept);
}

}  // namespace tg
