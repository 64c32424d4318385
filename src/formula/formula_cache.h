// What the formula engine keeps per cell between evaluations: the number
// each cell's text reads as (beside the text, so a fetch need not read it
// again) and each formula compiled (compiled_formula.h).
//
// The sheet's texts stay the one source of truth. Every entry keeps the
// text it was made from, and on its first use after the cell's text or
// formula differs from that it is made again. So no writer of the sheet
// has to tell the cache anything: cell entry and F2, Copy, Move, Erase, the
// row and column keys, Retrieve, an undo that puts back an older sheet, a
// Sheet assigned whole. The comparisons in valueOf, compiledOf and
// showsResult are the one place where a change is noticed. The cache
// belongs to one engine state (FormulaState), so copies of the sheet and
// the state (one per worker thread) each keep their own; nothing in it is
// shared.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "formula/compiled_formula.h"
#include "sheet/sheet.h"

namespace tg {

class FormulaCache {
 public:
  struct Value {
    double number = 0;           // textValue of the text
    bool readsAsNumber = false;  // readsAsNumber of the text: a reference may read it
  };

  // The value of the cell's text as it is now.
  const Value& valueOf(const Sheet& sheet, int row, int col) {
    ValueEntry& entry = valueEntry(row, col);
    if (!sameText(entry.text, sheet.cellText[row][col])) readValue(entry, sheet.cellText[row][col]);
    return entry.value;
  }

  // The formula's result `result` has been written into the cell as
  // `text`, a number text whose textValue is `number`.
  void resultWritten(int row, int col, const std::string& text, double number, float result);
  // The cell shows `result` as the engine wrote it: its text is still the
  // one written for that result.
  bool showsResult(const Sheet& sheet, int row, int col, float result) {
    const ValueEntry& entry = valueEntry(row, col);
    return entry.fromResult && entry.resultBits == std::bit_cast<std::uint32_t>(result) &&
           sameText(entry.text, sheet.cellText[row][col]);
  }

  // The cell's formula as it is now, compiled into `out` (valid until the
  // next call); false when it cannot be (the walk evaluates it from its
  // text).
  bool compiledOf(const Sheet& sheet, int row, int col, CompiledFormula& out) {
    FormulaEntry& entry = formulaEntry(row, col);
    if (!entry.made || !sameText(entry.formula, sheet.cellFormula[row][col]))
      compile(entry, sheet.cellFormula[row][col]);
    if (!entry.compiled) return false;
    out.code = std::span<const CompiledInstruction>(code_.code).subspan(entry.codeAt, entry.codeLength);
    out.calls = std::span<const CompiledCall>(code_.calls).subspan(entry.callsAt, entry.callsLength);
    return true;
  }

 private:
  struct ValueEntry {
    std::string text;  // "" reads as 0 and as no number, as the entry starts
    Value value;
    // The text was written for a formula's result with these bits.
    bool fromResult = false;
    std::uint32_t resultBits = 0;
  };
  // A formula's instructions and calls are its part of code_.
  struct FormulaEntry {
    std::string formula;
    bool made = false;
    bool compiled = false;
    std::uint32_t codeAt = 0, codeLength = 0;
    std::uint32_t callsAt = 0, callsLength = 0;
  };

  // The texts compared here are short (ten characters for most): from 8
  // to 16 characters they are compared as two words that overlap, which
  // beats a call of memcmp.
  static bool sameText(const std::string& a, const std::string& b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n < 8 || n > 16) return std::memcmp(p, q, n) == 0;
    std::uint64_t p0, q0, p1, q1;
    std::memcpy(&p0, p, 8);
    std::memcpy(&q0, q, 8);
    std::memcpy(&p1, p + n - 8, 8);
    std::memcpy(&q1, q + n - 8, 8);
    return p0 == q0 && p1 == q1;
  }

  ValueEntry& valueEntry(int row, int col) {
    if (values_.empty()) values_.resize(kRowCount * kColCount);
    return values_[static_cast<std::size_t>(row * kColCount + col)];
  }
  FormulaEntry& formulaEntry(int row, int col) {
    if (formulas_.empty()) formulas_.resize(kRowCount * kColCount);
    return formulas_[static_cast<std::size_t>(row * kColCount + col)];
  }
  static void readValue(ValueEntry& entry, const std::string& text);
  void compile(FormulaEntry& entry, const std::string& formula);
  // Formulas compiled again leave their old code behind; once that is most
  // of code_, the live code is copied together, by columns as F9 sweeps.
  void compact();

  // Made on first use: a state that never evaluates costs nothing.
  std::vector<ValueEntry> values_;
  std::vector<FormulaEntry> formulas_;
  CompiledCode code_;
  std::size_t liveCode_ = 0;
};

}  // namespace tg
