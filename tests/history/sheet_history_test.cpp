#include "history/sheet_history.h"

#include <gtest/gtest.h>

#include <string>

#include "files/native_file.h"

namespace tg {
namespace {

// A sheet, its view and file name as the program holds them, with a
// history over them.
struct Document {
  Document() {
    clearSheet(sheet);
    history.emplace(doc());
  }
  SheetDocument doc() { return {sheet, view, fileName, settings}; }
  bool record(std::string_view name) {
    SheetDocument d = doc();
    return history->record(d, name);
  }
  std::optional<StepTaken> undo() {
    SheetDocument d = doc();
    return history->undo(d);
  }
  std::optional<StepTaken> redo() {
    SheetDocument d = doc();
    return history->redo(d);
  }
  // The sheet as a save writes it, cursor and window included.
  std::string bytes() const { return formatNativeWorksheet(sheet, view); }

  Sheet sheet;
  SheetView view;
  std::string fileName;
  SavedSettings* settings = nullptr;
  std::optional<SheetHistory> history;
};

TEST(SheetHistory, UndoAndRedoGiveBothSidesOfAStepBack) {
  Document d;
  d.sheet.text(2, 1) = "     Steam";
  d.record("ENTRY B2");
  const std::string before = d.bytes();
  d.history->commandStarts(d.view);
  d.sheet.text(5, 3) = "      1200";
  d.sheet.formula(6, 3) = "+D5*2";
  d.sheet.text(6, 3) = "      2400";
  d.sheet.attr(7, 4) = 3.12f;
  d.sheet.coverCell(7, 4);
  d.sheet.recalcStatus = RecalcStatus::Needed;
  d.view = {6, 3, 0, 0};
  ASSERT_TRUE(d.record("COPY D5 TO D6"));
  const std::string after = d.bytes();

  std::optional<StepTaken> undone = d.undo();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->name, "COPY D5 TO D6");
  EXPECT_EQ(undone->cells, (std::vector<CellRef>{{5, 3}, {6, 3}, {7, 4}}));
  EXPECT_EQ(d.bytes(), before);
  EXPECT_EQ(d.sheet.usedLastRow, 9);
  EXPECT_EQ(d.sheet.recalcStatus, RecalcStatus::None);
  // The sheet as undo leaves it is the baseline: no change to record.
  EXPECT_FALSE(d.record("NOTHING"));

  ASSERT_TRUE(d.redo());
  EXPECT_EQ(d.bytes(), after);
  EXPECT_EQ(d.sheet.recalcStatus, RecalcStatus::Needed);
  ASSERT_TRUE(d.undo());
  ASSERT_TRUE(d.undo());
  EXPECT_FALSE(d.undo());
  EXPECT_EQ(d.sheet.text(2, 1), kBlankCellText);
  ASSERT_TRUE(d.redo());
  ASSERT_TRUE(d.redo());
  EXPECT_EQ(d.bytes(), after);
  EXPECT_FALSE(d.redo());
}

TEST(SheetHistory, WhatIsNoChangeMakesNoStep) {
  struct Case {
    const char* name;
    void (*change)(Document& d);
  } cases[] = {
      {"nothing", [](Document&) {}},
      {"the cursor and window", [](Document& d) { d.view = {30, 10, 20, 8}; }},
      {"the extents (Minimize, Save)", [](Document& d) { shrinkUsedExtents(d.sheet); }},
      {"the recalculation status alone", [](Document& d) { d.sheet.recalcStatus = RecalcStatus::Done; }},
      {"the file name alone (Save as)", [](Document& d) { d.fileName = "C:\\OTHER.TG1"; }},
      {"a short label padded by drawing", [](Document& d) { d.sheet.text(0, 0) = "     Total"; }},
      {"a 0 blanked by drawing", [](Document& d) { d.sheet.text(1, 0) = kBlankCellText; }},
      {"an empty text blanked by drawing", [](Document& d) { d.sheet.text(2, 0) = kBlankCellText; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document d;
    d.sheet.text(0, 0) = "Total";
    d.sheet.text(1, 0) = "0";
    d.sheet.text(2, 0) = "";
    d.record("");
    c.change(d);
    EXPECT_FALSE(d.record("COMMAND"));
    EXPECT_EQ(d.history->undoCount(), 0u);
    EXPECT_FALSE(d.history->unsaved(""));  // the content is still the one saved as ""
  }
}

TEST(SheetHistory, AnUnnamedCommandTakesItsChangesInWithoutAStep) {
  Document d;
  d.sheet.text(4, 4) = "     given";
  EXPECT_FALSE(d.record(""));
  EXPECT_FALSE(d.history->unsaved(""));
  // Not part of the next step either.
  d.sheet.text(5, 5) = "     typed";
  ASSERT_TRUE(d.record("ENTRY F5"));
  ASSERT_TRUE(d.undo());
  EXPECT_EQ(d.sheet.text(4, 4), "     given");
  EXPECT_EQ(d.sheet.text(5, 5), kBlankCellText);
}

TEST(SheetHistory, AChangeOfOrderIsAStep) {
  Document d;
  d.sheet.recalcOrder = 2;
  ASSERT_TRUE(d.record("WORKSHEET RECALCULATION ROW"));
  ASSERT_TRUE(d.undo());
  EXPECT_EQ(d.sheet.recalcOrder, 1);
}

TEST(SheetHistory, ANewStepForgetsTheStepsUndone) {
  Document d;
  d.sheet.text(0, 0) = "         1";
  d.record("ENTRY A0");
  d.sheet.text(0, 1) = "         2";
  d.record("ENTRY B0");
  d.undo();
  EXPECT_EQ(d.history->redoCount(), 1u);
  d.sheet.text(0, 2) = "         3";
  d.record("ENTRY C0");
  EXPECT_EQ(d.history->redoCount(), 0u);
  EXPECT_FALSE(d.redo());
  EXPECT_EQ(d.sheet.text(0, 1), kBlankCellText);
}

TEST(SheetHistory, UndoGoesBackToTheViewTheCommandStartedFrom) {
  Document d;
  d.view = {40, 12, 30, 10};
  d.history->commandStarts(d.view);
  d.sheet.text(40, 12) = "         7";
  d.view = {41, 12, 30, 10};  // Down ended the entry
  d.record("ENTRY M40");
  d.view = {0, 0, 0, 0};  // moved away since
  d.undo();
  EXPECT_EQ(d.view.cursorRow, 40);
  EXPECT_EQ(d.view.windowTopRow, 30);
  d.redo();
  EXPECT_EQ(d.view.cursorRow, 41);
}

// A step that replaced the sheet and its name (a Retrieve) gives both back,
// and the sheet's unsaved changes with them.
TEST(SheetHistory, ARetrieveUndoneGivesTheNameAndTheUnsavedChangesBack) {
  Document d;
  d.fileName = "C:\\PLANT.TG1";
  d.history->markFile(d.fileName);
  d.sheet.text(3, 3) = "     Work1";
  d.record("ENTRY D3");
  EXPECT_TRUE(d.history->unsaved(d.fileName));

  clearSheet(d.sheet);
  d.fileName = "C:\\NOSUCH.TG1";
  d.record("RETRIEVE C:\\NOSUCH.TG1");
  d.history->markFile(d.fileName);
  EXPECT_FALSE(d.history->unsaved(d.fileName));

  d.undo();
  EXPECT_EQ(d.fileName, "C:\\PLANT.TG1");
  EXPECT_EQ(d.sheet.text(3, 3), "     Work1");
  EXPECT_TRUE(d.history->unsaved(d.fileName));
  d.undo();
  EXPECT_FALSE(d.history->unsaved(d.fileName));  // back at the state saved
  d.redo();
  d.redo();
  EXPECT_EQ(d.fileName, "C:\\NOSUCH.TG1");
  EXPECT_FALSE(d.history->unsaved(d.fileName));
}

TEST(SheetHistory, UnsavedFollowsSavesAndUndo) {
  Document d;
  EXPECT_FALSE(d.history->unsaved(""));
  d.sheet.text(0, 0) = "         1";
  d.record("ENTRY A0");
  EXPECT_TRUE(d.history->unsaved(""));
  d.undo();
  EXPECT_FALSE(d.history->unsaved(""));
  d.redo();
  d.fileName = "X.TG1";
  d.record("FILE SAVE");
  d.history->markFile("X.TG1");
  EXPECT_FALSE(d.history->unsaved("X.TG1"));
  d.undo();  // the entry: the sheet is no longer what X.TG1 holds
  EXPECT_TRUE(d.history->unsaved("X.TG1"));
  d.redo();
  EXPECT_FALSE(d.history->unsaved("X.TG1"));
  // Saved elsewhere since: X.TG1 holds something else now.
  d.sheet.text(0, 1) = "         2";
  d.record("ENTRY B0");
  d.history->markFile("X.TG1");
  d.undo();
  EXPECT_TRUE(d.history->unsaved("X.TG1"));
}

class TextSettings : public SavedSettings {
 public:
  std::string text() const override { return value; }
  void restore(std::string_view text) override { value = text; }
  std::string value;
};

TEST(SheetHistory, SettingsSavedWithTheSheetAreSteps) {
  TextSettings settings;
  Document d;
  d.settings = &settings;
  d.history.emplace(d.doc());
  settings.value = "GRAPH A X=A0..A5";
  ASSERT_TRUE(d.record("GRAPH A X"));
  EXPECT_TRUE(d.history->unsaved(""));
  d.undo();
  EXPECT_EQ(settings.value, "");
  EXPECT_FALSE(d.history->unsaved(""));
  d.redo();
  EXPECT_EQ(settings.value, "GRAPH A X=A0..A5");
}

// A full sheet of formulas changed in every cell, step after step.
void changeEveryCell(Sheet& sheet, int step, std::size_t formulaLength) {
  for (int r = 0; r <= kMaxRow; ++r)
    for (int c = 0; c <= kMaxCol; ++c) {
      std::string formula = "+A" + std::to_string(r) + "*" + std::to_string(step);
      formula.resize(std::max(formula.size(), formulaLength), '1');
      sheet.formula(r, c) = formula;
      sheet.text(r, c) = padCellText(std::to_string(step * 10 + c));
    }
  sheet.coverCell(kMaxRow, kMaxCol);
}

TEST(SheetHistory, FullSheetStepsAreKeptWhileTheyFitTheBudget) {
  Document d;
  for (int step = 1; step <= 150; ++step) {
    changeEveryCell(d.sheet, step, 0);
    ASSERT_TRUE(d.record("STEP " + std::to_string(step)));
  }
  EXPECT_EQ(d.history->undoCount(), 150u);
  EXPECT_LT(d.history->stepBytes(), SheetHistory::kMemoryBudget);
  while (d.undo()) {
  }
  EXPECT_EQ(d.history->redoCount(), 150u);
  EXPECT_EQ(d.bytes(), Document().bytes());
}

TEST(SheetHistory, AHundredStepsAreKeptHoweverLarge) {
  Document d;
  for (int step = 1; step <= 130; ++step) {
    changeEveryCell(d.sheet, step, 200);
    ASSERT_TRUE(d.record("STEP " + std::to_string(step)));
  }
  EXPECT_EQ(d.history->undoCount(), SheetHistory::kMinSteps);
  int undone = 0;
  while (d.undo()) ++undone;
  EXPECT_EQ(undone, 100);
  // As far back as the history goes: the sheet before the oldest step kept.
  EXPECT_TRUE(d.sheet.formula(0, 0).starts_with("+A0*30"));
}

TEST(SheetHistory, SmallStepsAreKeptUpToTheMostSteps) {
  Document d;
  for (std::size_t step = 1; step <= SheetHistory::kMaxSteps + 20; ++step) {
    d.sheet.text(0, 0) = padCellText(std::to_string(step));
    ASSERT_TRUE(d.record("ENTRY A0"));
  }
  EXPECT_EQ(d.history->undoCount(), SheetHistory::kMaxSteps);
}

}  // namespace
}  // namespace tg
