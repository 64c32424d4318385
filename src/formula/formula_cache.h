// What the formula engine keeps per cell between evaluations: the number
// each cell's text reads as (beside the text, so a fetch need not read it
// again) and each formula compiled (compiled_formula.h).
//
// The sheet's texts stay the one source of truth. Every entry keeps the
// text it was made from, and on its first use after the cell's text or
// formula differs from that it is made again. So no writer of the sheet
// has to tell the cache anything: cell entry and F2, Copy, Move, Erase, the
// row and column keys, Retrieve, an undo that puts back an older sheet, a
// Sheet assigned whole. The comparisons in valueOf, showsResult and
// compiledOf are the one place where a change is noticed. The cache
// belongs to one engine state (FormulaState), so copies of the sheet and
// the state (one per worker thread) each keep their own; nothing in it is
// shared.
//
// A sweep reads every entry once, so they are kept small and in sweep
// order (by columns): a value beside a copy of its text in 32 bytes, a
// formula's copy of its text just before its instructions.
#pragma once

#include <array>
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
  Value valueOf(const Sheet& sheet, int row, int col) {
    ValueEntry& entry = valueEntry(row, col);
    const std::string& text = sheet.cellText[row][col];
    if (!entry.holds(text)) return readValue(entry, text);
    return {entry.number, entry.readsAsNumber};
  }

  // The formula's result `result` has been written into the cell as
  // `text`, a number text whose textValue is `number`.
  void resultWritten(int row, int col, const std::string& text, double number, float result);
  // The cell shows `result` as the engine wrote it: its text is still the
  // one written for that result.
  bool showsResult(const Sheet& sheet, int row, int col, float result) {
    const ValueEntry& entry = valueEntry(row, col);
    return entry.fromResult && entry.resultBits == std::bit_cast<std::uint32_t>(result) &&
           entry.holds(sheet.cellText[row][col]);
  }

  // The cell's formula as it is now, compiled into `out` (valid until the
  // next call); false when it cannot be (the walk evaluates it from its
  // text).
  bool compiledOf(const Sheet& sheet, int row, int col, CompiledFormula& out) {
    FormulaEntry& entry = formulaEntry(row, col);
    const std::string& formula = sheet.cellFormula[row][col];
    if (!entry.made || !holdsFormula(entry, formula)) compile(entry, formula);
    if (!entry.compiled) return false;
    out.code = std::span<const CompiledInstruction>(code_.code).subspan(entry.codeAt + wordsOf(entry.textLength),
                                                                         entry.codeLength);
    out.calls = std::span<const CompiledCall>(code_.calls).subspan(entry.callsAt, entry.callsLength);
    return true;
  }

 private:
  // Texts of up to kKeptText characters are kept; a longer one (a long
  // label, mostly) is read again at each use.
  static constexpr std::size_t kKeptText = 16;
  struct ValueEntry {
    double number = 0;
    std::uint32_t resultBits = 0;  // the result the text was written for, when fromResult
    std::uint8_t length = 0;
    bool kept = true;  // the entry starts as the empty text's: 0, no number
    bool readsAsNumber = false;
    bool fromResult = false;
    char text[kKeptText] = {};

    bool holds(const std::string& s) const { return kept && s.size() == length && sameBytes(s.data(), text, length); }
  };
  static_assert(sizeof(ValueEntry) == 32);

  // A formula's text and then its instructions are its part of code_, from
  // codeAt; its calls are its part of code_.calls.
  struct FormulaEntry {
    std::uint32_t codeAt = 0;
    std::uint32_t callsAt = 0;
    std::uint16_t textLength = 0, codeLength = 0, callsLength = 0;
    bool made = false;
    bool compiled = false;
  };

  static std::size_t wordsOf(std::size_t textLength) {
    return (textLength + sizeof(CompiledInstruction) - 1) / sizeof(CompiledInstruction);
  }
  bool holdsFormula(const FormulaEntry& entry, const std::string& formula) const {
    return formula.size() == entry.textLength &&
           sameBytes(formula.data(), reinterpret_cast<const char*>(code_.code.data() + entry.codeAt), entry.textLength);
  }

  // Short texts (ten characters for most) are compared as two words that
  // overlap, which beats a call of memcmp.
  static bool sameBytes(const char* p, const char* q, std::size_t n) {
    if (n < 8 || n > 16) return std::memcmp(p, q, n) == 0;
    std::uint64_t p0, q0, p1, q1;
    std::memcpy(&p0, p, 8);
    std::memcpy(&q0, q, 8);
    std::memcpy(&p1, p + n - 8, 8);
    std::memcpy(&q1, q + n - 8, 8);
    return p0 == q0 && p1 == q1;
  }

  // Column by column, as F9 sweeps by default, so that a sweep walks
  // through the entries in order; each column's made at its first use, so
  // that a sheet of a few formulas costs a few columns' entries.
  template <class Entry>
  static Entry& entryOf(std::array<std::vector<Entry>, kColCount>& columns, int row, int col) {
    std::vector<Entry>& column = columns[static_cast<std::size_t>(col)];
    if (column.empty()) column.resize(kRowCount);
    return column[static_cast<std::size_t>(row)];
  }
  ValueEntry& valueEntry(int row, int col) { return entryOf(values_, row, col); }
  FormulaEntry& formulaEntry(int row, int col) { return entryOf(formulas_, row, col); }
  static Value readValue(ValueEntry& entry, const std::string& text);
  static void keep(ValueEntry& entry, const std::string& text, Value value);
  void compile(FormulaEntry& entry, const std::string& formula);
  // Formulas compiled again leave their old code behind; once that is most
  // of code_, the live code is copied together, by columns as F9 sweeps.
  void compact();

  std::array<std::vector<ValueEntry>, kColCount> values_;
  std::array<std::vector<FormulaEntry>, kColCount> formulas_;
  CompiledCode code_;
  std::size_t liveCode_ = 0;
};

}  // namespace tg
