// The natural recalculation order: the cells a formula reads, and the order
// in which formulas follow what they read, circles included.
#include "formula/natural_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/cell_names.h"

namespace tg {
namespace {

std::string names(const std::vector<CellRef>& cells) {
  std::string out;
  for (CellRef c : cells) out += (out.empty() ? "" : " ") + referenceText(c.row, c.col);
  return out;
}

TEST(NaturalOrder, CellsAFormulaReads) {
  const struct {
    const char* formula;
    const char* cells;
  } cases[] = {
      {"+A1*2", "A1"},
      {"+A1+A1", "A1"},
      {"+A10", "A10"},  // never A1
      {"+@SUM(A1..B2)", "A1 A2 B1 B2"},
      {"+@AVG(B2.A1)", ""},  // corners out of order: the function reads no cell
      {"+@MAX(A1..5)", "A1 A2 A3 A4 A5"},
      {"+@COUNT(C3)", "C3"},
      {"+P@PT(B3,B4)*2", "B3 B4"},
      {"+@IF(A1<B1,C1,D1)", "A1 B1 C1 D1"},
      {"+@COLOR(A1,14)", ""},  // colours A1, reads nothing
      {"+@SQRT(A1)+@LN(B1)", "A1 B1"},
      {"+Z5+A76", ""},  // no cell of the sheet
      {"+@SUM(A1..A3)+A2+C0", "A1 A2 A3 C0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(names(cellsRead(c.formula)), c.cells);
  }
}

Sheet sheetOf(std::initializer_list<std::pair<const char*, const char*>> formulas) {
  Sheet s;
  for (auto& row : s.cellText) row.fill(kBlankCellText);
  s.usedLastRow = 9;
  s.usedLastCol = 5;
  for (auto [name, formula] : formulas) {
    const int row = std::stoi(std::string(name + 1)), col = name[0] - 'A';
    s.formula(row, col) = formula;
    s.text(row, col) = "  no calc ";
  }
  return s;
}

TEST(NaturalOrder, FormulasFollowWhatTheyRead) {
  const struct {
    const char* what;
    std::initializer_list<std::pair<const char*, const char*>> formulas;
    const char* order;
    const char* cycle;  // "" when none is named
    bool itself;        // the circle named is one formula reading itself
  } cases[] = {
      {"independent cells keep column order", {{"B0", "+1"}, {"A5", "+2"}, {"A0", "+3"}}, "A0 A5 B0", "", false},
      {"a chain against column order", {{"A0", "+A1+1"}, {"A1", "+A2+1"}, {"A2", "+B0"}, {"B0", "+4"}},
       "B0 A2 A1 A0", "", false},
      {"through a range", {{"A0", "+@SUM(B0..B2)"}, {"B1", "+C0"}, {"C0", "+1"}}, "C0 B1 A0", "", false},
      {"a circle without @ITER", {{"A1", "+B1"}, {"B1", "+A1+1"}, {"C1", "+B1"}}, "A1 B1 C1", "A1", false},
      {"a cell reading itself", {{"A0", "+A0+1"}}, "A0", "A0", true},
      {"a circle that an @ITER closes",
       {{"A0", "+C0"}, {"B0", "+A0/2+1"}, {"C0", "+B0"}, {"D0", "+@ITER(B0,A0,.001)"}},
       "A0 B0 C0 D0", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const NaturalOrder order = naturalOrder(sheetOf(c.formulas));
    EXPECT_EQ(names(order.cells), c.order);
    EXPECT_EQ(order.cycleWithoutIter ? referenceText(order.cycleWithoutIter->row, order.cycleWithoutIter->col)
                                     : "",
              c.cycle);
    EXPECT_EQ(order.cycleIsSelfReference, c.itself);
  }
}

TEST(NaturalOrder, OnlyTheUsedExtentIsOrdered) {
  Sheet s = sheetOf({{"A0", "+1"}});
  s.formula(20, 0) = "+2";  // outside rows 0..9
  EXPECT_EQ(names(naturalOrder(s).cells), "A0");
}

}  // namespace
}  // namespace tg
