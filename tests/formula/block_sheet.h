// A bare Sheet for the block and row/column operation tests: every cell
// blank (ten spaces), the extent at its start-up 9 and 5, cells set and read
// by name, and a cell-by-cell comparison of two sheets that names the first
// difference.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "formula/reference_rewriting.h"
#include "sheet/cell_names.h"
#include "sheet/sheet.h"

namespace tg {

// Failures show a cell by its name.
inline void PrintTo(const CellRef& cell, std::ostream* os) { *os << referenceText(cell.row, cell.col); }

}  // namespace tg

namespace tg::testing {

// "B3" -> row 3, column 1; the tests name only cells of the sheet.
inline CellRef cellNamed(std::string_view name) {
  return {std::stoi(std::string(name.substr(1))), name[0] - 'A'};
}

inline Sheet blankSheet() {
  Sheet sheet;
  for (auto& row : sheet.cellText) row.fill(kBlankCellText);
  sheet.usedLastRow = 9;
  sheet.usedLastCol = 5;
  return sheet;
}

inline void setLabel(Sheet& sheet, std::string_view name, const std::string& text, float attr = kDefaultAttr) {
  const CellRef c = cellNamed(name);
  sheet.text(c.row, c.col) = padCellText(text);
  sheet.formula(c.row, c.col).clear();
  sheet.attr(c.row, c.col) = attr;
  sheet.coverCell(c.row, c.col);
}

// A formula cell showing `shown` (its last value).
inline void setFormula(Sheet& sheet, std::string_view name, const std::string& formula,
                       const std::string& shown = "         1") {
  const CellRef c = cellNamed(name);
  sheet.formula(c.row, c.col) = formula;
  sheet.text(c.row, c.col) = shown;
  sheet.coverCell(c.row, c.col);
}

inline std::string& textOf(Sheet& sheet, std::string_view name) {
  const CellRef c = cellNamed(name);
  return sheet.text(c.row, c.col);
}
inline std::string& formulaOf(Sheet& sheet, std::string_view name) {
  const CellRef c = cellNamed(name);
  return sheet.formula(c.row, c.col);
}
inline float attrOf(Sheet& sheet, std::string_view name) {
  const CellRef c = cellNamed(name);
  return sheet.attr(c.row, c.col);
}

inline bool isBlank(Sheet& sheet, std::string_view name) {
  return textOf(sheet, name) == kBlankCellText && formulaOf(sheet, name).empty() &&
         attrOf(sheet, name) == kDefaultAttr;
}

// Every cell's text, formula and attribute, and the extents.
inline void expectSameSheet(const Sheet& actual, const Sheet& expected) {
  EXPECT_EQ(actual.usedLastRow, expected.usedLastRow);
  EXPECT_EQ(actual.usedLastCol, expected.usedLastCol);
  for (int r = 0; r < kRowCount; ++r) {
    for (int c = 0; c < kColCount; ++c) {
      const bool same = actual.cellText[r][c] == expected.cellText[r][c] &&
                        actual.cellFormula[r][c] == expected.cellFormula[r][c] &&
                        actual.cellAttr[r][c] == expected.cellAttr[r][c];
      if (!same) {
        ADD_FAILURE() << "first difference at " << referenceText(r, c) << ": \"" << actual.cellText[r][c]
                      << "\" \"" << actual.cellFormula[r][c] << "\" " << actual.cellAttr[r][c]
                      << ", expected \"" << expected.cellText[r][c] << "\" \""
                      << expected.cellFormula[r][c] << "\" " << expected.cellAttr[r][c];
        return;
      }
    }
  }
}

}  // namespace tg::testing
