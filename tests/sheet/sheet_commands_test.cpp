#include <gtest/gtest.h>

#include "sheet/sheet_commands.h"
#include "sheet/text_value.h"
#include "support/scenario.h"

namespace tg {
namespace {

using testing::Scenario;

TEST(TextValue, ReadsTheLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"  -3", -3},   {"12 5", 125},   {"1.5E3", 1500}, {"1,234", 1}, {"Hello", 0}, {"", 0},
      {"+.5", 0.5},   {"1.2.3", 1.2},  {"2d2", 200},    {"1e", 1},    {"1E+", 1},  {"-", 0},
      {"\t7\n", 7},   {"3e-2", 0.03},  {".", 0},        {"  no calc ", 0},
  };
  for (auto [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_DOUBLE_EQ(textValue(text), value);
  }
}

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
  clearSheet(s.program);
  EXPECT_EQ(sheet.text(2, 2), "");
  EXPECT_FLOAT_EQ(sheet.attr(40, 3), 1.12f);
  EXPECT_EQ(sheet.usedLastRow, 9);
  EXPECT_EQ(sheet.usedLastCol, 5);
}

TEST(WorksheetClear, YesClearsOtherKeysKeepButBothRedraw) {
  for (const char* answer : {"y", "N"}) {
    SCOPED_TRACE(answer);
    Scenario s;
    s.keys({"Down", "Right", "hello", "Enter", "/", "W", "C", answer});
    s.run();
    const bool cleared = std::string(answer) == "y";
    EXPECT_EQ(s.sheet().text(1, 1), cleared ? kBlankCellText : "     hello");
    EXPECT_EQ(s.sheet().cursorRow, 1);
    EXPECT_EQ(s.sheet().cursorCol, 1);
    EXPECT_EQ(s.row(1).substr(0, 6), ">B1 : ");
    EXPECT_EQ(s.text(4, 20, 1), "B");
  }
}

TEST(WorksheetClear, AsksInYellowWithATone) {
  Scenario s;
  s.keys({"/", "W", "C"});
  s.run();
  EXPECT_EQ(s.row(1).substr(0, 53), "Do YOU REALLY WANT TO CLEAR?  All data will be lost!!");
  EXPECT_EQ(s.row(2).substr(0, 51), "Y to clear all data, any other key retains data ...");
  EXPECT_EQ(s.foreground(1, 1), 14);
  EXPECT_EQ(s.platform.tones().back(), std::make_pair(200, 2));
}

TEST(ShowWait, BlinkingYellowOnRedAtColumn74) {
  Scenario s;
  showWait(s.program);
  EXPECT_EQ(s.text(1, 74, 6), " WAIT ");
  EXPECT_EQ(s.foreground(1, 75), 14);
  EXPECT_TRUE(s.blinking(1, 75));
  EXPECT_EQ(s.background(1, 75), 4);
  EXPECT_EQ(s.program.console.foreground(), 0);
  EXPECT_EQ(s.program.console.background(), 3);
}

}  // namespace
}  // namespace tg
