// A sheet made of a few cells by name, for tests that write a sheet file
// and run the batch on it: labels and numbers as typed, formulas with the
// value they showed when saved.
#pragma once

#include <vector>

#include "sheet/cell_entry_rules.h"
#include "sheet/sheet.h"
#include "support/formula_fixture.h"

namespace tg::testing {

// A cell of a sheet file: a label or number, or a formula (starting with +,
// - or .) showing `shown` as its last value.
struct Cell {
  const char* name;
  const char* text;
  const char* shown = "  no calc ";
};

// The sheet the cells make, with every other cell blank.
inline Sheet sheetOf(const std::vector<Cell>& cells) {
  Sheet s;
  for (auto& row : s.cellText) row.fill(kBlankCellText);
  for (const Cell& cell : cells) {
    auto [r, c] = cellAt(cell.name);
    if (startsFormula(cell.text)) {
      storeFormula(s, r, c, cell.text);
      s.text(r, c) = cell.shown;
    } else {
      storeLabelOrNumber(s, r, c, cell.text);
    }
  }
  shrinkUsedExtents(s);
  return s;
}

}  // namespace tg::testing
