// The sheet as a whole: its used extent shrunk and the sheet cleared.
#include <gtest/gtest.h>

#include "sheet/sheet.h"
#include "support/scenario.h"

namespace tg {
namespace {

using testing::Scenario;

TEST(ShrinkUsedExtents, FindsTheLastRowAndColumnInUse) {
  Scenario s;
  Sheet& sheet = s.sheet();
  for (auto& row : sheet.cellText) row.fill(kBlankCellText);
  sheet.usedLastRow = 20;
  sheet.usedLastCol = 10;
  sheet.text(3, 1) = "     hello";
  sheet.attr(15, 8) = 1.12f;  // only an attribute: not in use
  shrinkUsedExtents(sheet);
  EXPECT_EQ(sheet.usedLastRow, 3);
  EXPECT_EQ(sheet.usedLastCol, 1);

  sheet.text(3, 1) = kBlankCellText;
  shrinkUsedExtents(sheet);
  EXPECT_EQ(sheet.usedLastRow, 0);
  EXPECT_EQ(sheet.usedLastCol, 0);

  // An empty text (cleared, never drawn) counts as in use.
  sheet.usedLastRow = 20;
  sheet.usedLastCol = 10;
  sheet.text(7, 2) = "";
  shrinkUsedExtents(sheet);
  EXPECT_EQ(sheet.usedLastRow, 7);
  EXPECT_EQ(sheet.usedLastCol, 2);
}

TEST(ClearSheet, TouchesOnlyTheUsedExtent) {
  Scenario s;
  Sheet& sheet = s.sheet();
  sheet.attr(40, 3) = 1.12f;
  sheet.text(2, 2) = "     hello";
  sheet.usedLastRow = 12;
  clearSheet(sheet);
  EXPECT_EQ(sheet.text(2, 2), "");
  EXPECT_FLOAT_EQ(sheet.attr(40, 3), 1.12f);
  EXPECT_EQ(sheet.usedLastRow, 9);
  EXPECT_EQ(sheet.usedLastCol, 5);
}

}  // namespace
}  // namespace tg
