// What the formula engine keeps per cell between evaluations: the number
// each cell's text reads as (beside the text, so a fetch need not read it
// again) and each formula compiled (compiled_formula.h).
//
// The sheet's texts stay the one source of truth. Every entry keeps the
// text it was made from, and on its first use after the cell's text or
// formula differs from that it is made again. So no writer of the sheet
// has to tell the cache anything: cell entry and F2, Copy, Move, Erase, the
// row and column keys, Retrieve, an undo that puts back an older sheet, a
// Sheet assigned whole. The comparison in valueOf and compiledOf is the one
// place where a change is noticed. The cache belongs to one engine state
// (FormulaState), so copies of the sheet and the state (one per worker
// thread) each keep their own; nothing in it is shared.
#pragma once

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
  const Value& valueOf(const Sheet& sheet, int row, int col);
  // The engine has just written `text`, a number text whose textValue is
  // `number`, into the cell.
  void valueWritten(int row, int col, const std::string& text, double number);

  // The cell's formula as it is now, compiled; nullptr when it cannot be
  // (the walk evaluates it from its text).
  const CompiledFormula* compiledOf(const Sheet& sheet, int row, int col);

 private:
  struct ValueEntry {
    std::string text;  // "" reads as 0 and as no number, as the entry starts
    Value value;
  };
  struct FormulaEntry {
    std::string formula;
    bool made = false;
    bool compiled = false;
    CompiledFormula form;
  };
  static std::size_t indexOf(int row, int col) { return static_cast<std::size_t>(row * kColCount + col); }

  // Made on first use: a state that never evaluates costs nothing.
  std::vector<ValueEntry> values_;
  std::vector<FormulaEntry> formulas_;
};

}  // namespace tg
