// Ctrl-Z and Ctrl-Y on the headless platform: every command that changes
// the sheet is one step, and undo then redo gives the sheet back byte for
// byte as a saved .TG1 shows it (cells, extents, cursor and window).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/native_file.h"
#include "support/scratch_scenario.h"

namespace tg {
namespace {

using testing::Keys;
using testing::press;
using testing::Scenario;

// The sheet as Save writes it: cells, cursor and window, the settings.
std::string tg1(Scenario& s) { return formatNativeWorksheet(s.sheet(), s.view(), s.program.settings); }
// The same with what the native file does not hold: the steam formulation.
std::string state(Scenario& s) {
  return tg1(s) + "steam " + std::to_string(static_cast<int>(s.sheet().steamFormulation));
}
// All but the cursor and window (line 2).
std::string withoutView(const std::string& state) {
  const std::size_t line2 = state.find("\r\n") + 2;
  return state.substr(0, line2) + state.substr(state.find("\r\n", line2) + 2);
}

// A0 5, A1 +A0*2, A2 7, B0 Steam, typed as a user types them; the cursor
// ends on A0.
const Keys kTypedSheet = {"5", "Enter", "Down", "+A0*2", "Enter", "Down", "7", "Enter",
                          "Home", "Right", "Steam", "Enter", "Home"};

using UndoRedoTest = testing::ScratchDirectoryTest;

TEST_F(UndoRedoTest, EveryCommandThatChangesTheSheetIsOneStep) {
  struct Case {
    const char* name;  // the step, as row 3 names it
    Keys position;     // from the typed sheet, before the command
    Keys command;
    bool changesInSight = true;  // some of its cells in the window it starts from
  } cases[] = {
      // Cell entry
      {"ENTRY A3", {"Down", "Down", "Down"}, {"1234", "Enter"}},
      {"ENTRY A2", {"Down", "Down"}, {"9", "Down"}},
      {"ENTRY C0", {"Right", "Right"}, {"Turbine", "Enter"}},
      {"EDIT B0", {"Right"}, {"F2", "Backspace", "Enter"}},
      {"EDIT A1", {"Down"}, {"F2", "Backspace", "3", "Enter"}},
      {"ERASE A2", {"Down", "Down"}, {"Del"}},
      {"FORMULA C1", {"Right", "Right", "Down"}, {"+A0+A2", "Enter"}},
      {"RECALCULATION", {"6", "Enter"}, {"F9"}},
      // Block commands
      {"COPY A0..A2 TO D0", {}, {"/", "C", "..A2", "Enter", "D0", "Enter"}},
      // (a fill of a range is one step, and says how many copies it made)
      {"COPY A1 TO D1..D4", {"Down"}, {"/", "C", "Enter", "D1..D4", "Enter", "Space"}},
      {"MOVE A0..A2 TO E5", {}, {"/", "M", "..A2", "Enter", "E5", "Enter"}},
      {"ERASE A0..B0", {}, {"/", "W", "E", "..B0", "Enter"}},
      {"TRANSLATE A0..A2 TO C5", {}, {"/", "W", "T", "..A2", "Enter", "C5", "Enter"}},
      {"DUPLICATE A0..A2 TO F0", {}, {"/", "W", "D", "..A2", "Enter", "F0", "Enter"}},
      // Rows and columns
      {"INSERT ROW 1", {"Down"}, {"Shift-F2"}},
      {"DELETE ROW 1", {"Down"}, {"Shift-F3"}},
      {"INSERT COLUMN A", {}, {"Shift-F4"}},
      {"DELETE COLUMN A", {}, {"Shift-F5"}},
      // The sheet as a whole, its colours and formats, its order
      {"WORKSHEET CLEAR", {}, {"/", "W", "C", "Y"}},
      {"COLOR", {"Right"}, {"Shift-F8", "O", "4", "Enter"}},
      {"FORMAT", {"Down"}, {"Shift-F9", "R", "3"}},
      {"RANGE COLOR", {}, {"/", "R", "C", "C", "12", "Enter"}},
      {"RANGE FORMAT", {}, {"/", "R", "F", "O", "2"}},
      {"WORKSHEET RECALCULATION NATURAL", {}, {"/", "W", "R", "N", "Esc", "Esc"}},
      {"WORKSHEET STEAM IF97", {}, {"/", "W", "S", "I", "Esc"}},
      // Settings saved with the sheet
      {"GRAPH A X", {}, {"/", "G", "A", "X", "Backspace", "Backspace", "A0..A2", "Enter", "Q", "Q"}},
      {"GRAPH A LINE", {}, {"/", "G", "A", "L", "Q", "Q"}},
      {"PRINT RANGE", {}, {"/", "P", "R", "Backspace", "Backspace", "A0..B2", "Enter", "Esc", "Esc"}},
      {"PRINT TITLE", {}, {"/", "P", "T", "Plant", "Enter", "Esc", "Esc"}},
      {"DATA X", {}, {"/", "D", "X", "Backspace", "Backspace", "A0..A2", "Enter", "Q"}},
      // Files read into the sheet
      {"RETRIEVE OTHER.TG1", {}, {"/", "F", "R", "Enter", "OTHER.TG1", "Enter"}},
      {"RETRIEVE DATA.PRN", {"Down"}, {"/", "F", "R", "Enter", "DATA.PRN", "Enter"}},
      {"RETRIEVE DATA.CSV", {}, {"/", "F", "R", "Enter", "DATA.CSV", "Enter"}},
      // Coefficients of a fit into cells
      // (each setting of the fit is a step of its own, before)
      {"DATA COEFFICIENTS CELLS",
       {"/", "D", "X", "Backspace", "Backspace", "A0..A2", "Enter", "Y", "Backspace", "Backspace", "A0..A2", "Enter",
        "T", "P", "D", "1", "Enter", "Q"},
       {"/", "D", "C", "C", "Backspace", "Backspace", "H0", "Enter", "Q"},
       false},
  };
  dir.write("OTHER.TG1", "THERMOGRID, 1.1 \r\n 2 , 1 , 0 , 0 \r\n 2 , 1 \r\n     Other\r\n\r\n 1.07 \r\n"
                         "-10           ,-10 \r\n");
  dir.write("DATA.PRN", "1,2,\"three\",\r\n4,5,6,\r\n\x1a");
  dir.write("DATA.CSV", "1.5,Feed pump\r\n2.5,Condenser\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario& s = start();
    press(s, kTypedSheet);
    press(s, c.position);
    const std::string before = state(s);
    press(s, c.command);
    const std::string after = state(s);
    EXPECT_NE(after, before) << "the command changed nothing";

    // Undo shows what it put back: the cursor and window are the ones the
    // command started from, unless they show none of its cells.
    press(s, {"Ctrl-Z"});
    if (c.changesInSight) {
      EXPECT_EQ(state(s), before);
    } else {
      EXPECT_EQ(withoutView(state(s)), withoutView(before));
    }
    EXPECT_EQ(s.row(3).substr(0, 10 + std::string(c.name).size()), std::string(" Undone: ") + c.name + " ");
    press(s, {"Ctrl-Y"});
    EXPECT_EQ(state(s), after);
    EXPECT_EQ(s.row(3).substr(0, 10 + std::string(c.name).size()), std::string(" Redone: ") + c.name + " ");
    // And once more, both ways.
    press(s, {"Ctrl-Z", "Ctrl-Y"});
    EXPECT_EQ(state(s), after);
  }
}

TEST_F(UndoRedoTest, TheTypedSheetGoesBackStepByStepToAnEmptyOne) {
  Scenario& s = start();
  press(s, kTypedSheet);
  EXPECT_EQ(s.program.keeper.history().undoCount(), 4u);
  press(s, {"Ctrl-Z", "Ctrl-Z", "Ctrl-Z", "Ctrl-Z"});
  Scenario empty;
  EXPECT_EQ(tg1(s), tg1(empty));
  EXPECT_TRUE(s.platform.tones().empty());
  press(s, {"Ctrl-Z"});
  EXPECT_EQ(s.text(3, 1, 18), " Nothing to undo  ");
  EXPECT_EQ(s.foreground(3, 2), 14);
  EXPECT_EQ(s.background(3, 2), 4);
  EXPECT_EQ(s.platform.tones().back(), std::make_pair(200, 2));
  press(s, {"Ctrl-Y", "Ctrl-Y", "Ctrl-Y", "Ctrl-Y", "Ctrl-Y"});
  EXPECT_EQ(s.text(3, 1, 18), " Nothing to redo  ");
  EXPECT_EQ(s.sheet().text(0, 1), "     Steam");
}

TEST_F(UndoRedoTest, TheMessageIsYellowOnBlueAndTheNameIsTheCommandsOwn) {
  Scenario& s = start();
  press(s, kTypedSheet);
  press(s, {"/", "C", "..A2", "Enter", "B0", "Enter", "Ctrl-Z"});
  EXPECT_EQ(s.text(3, 1, 28), " Undone: COPY A0..A2 TO B0  ");
  EXPECT_EQ(s.foreground(3, 2), 14);
  EXPECT_EQ(s.background(3, 2), 1);
  EXPECT_EQ(s.sheet().text(0, 1), "     Steam");
}

TEST_F(UndoRedoTest, AHundredStepsGoBackAndForth) {
  Scenario& s = start();
  Keys typing;
  for (int n = 1; n <= 100; ++n) typing.insert(typing.end(), {std::to_string(n), "Enter"});
  press(s, typing);
  EXPECT_EQ(s.sheet().text(0, 0), "       100");
  press(s, Keys(99, "Ctrl-Z"));
  EXPECT_EQ(s.sheet().text(0, 0), "         1");
  press(s, Keys(99, "Ctrl-Y"));
  EXPECT_EQ(s.sheet().text(0, 0), "       100");
}

// The cursor and window go back to where the command started; a change
// out of sight brings the cursor to it.
TEST_F(UndoRedoTest, TheCursorGoesWhereTheStepIs) {
  Scenario& s = start();
  press(s, {"F5", "Backspace", "Backspace", "M40", "Enter", "Steam", "Down", "PgUp", "PgUp", "PgUp", "Home"});
  EXPECT_EQ(s.view().cursorRow, 0);
  press(s, {"Ctrl-Z"});
  EXPECT_EQ(s.view().cursorRow, 40);
  EXPECT_EQ(s.view().cursorCol, 12);
  EXPECT_EQ(s.row(1).substr(0, 5), ">M40 ");

  // A copy far off, from A0: its cells are not in A0's window.
  Scenario& far = start();
  press(far, kTypedSheet);
  press(far, {"/", "C", "Enter", "T60", "Enter", "Ctrl-Z"});
  EXPECT_EQ(far.sheet().text(60, 19), kBlankCellText);
  EXPECT_EQ(far.view().cursorRow, 60);
  EXPECT_EQ(far.view().cursorCol, 19);
  EXPECT_TRUE(far.view().inWindow(60, 19));
  EXPECT_EQ(far.row(1).substr(0, 5), ">T60 ");
  // Redo returns to the state as the undo found it.
  press(far, {"Ctrl-Y"});
  EXPECT_EQ(far.sheet().text(60, 19), "         5");
  EXPECT_EQ(far.view().cursorRow, 0);
  EXPECT_EQ(far.view().cursorCol, 0);
}

TEST_F(UndoRedoTest, ARetrieveOfAMistypedNameIsTakenBack) {
  dir.write("OTHER.TG1", "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n-10           ,-10 \r\n");
  Scenario& s = start();
  press(s, kTypedSheet);
  press(s, {"/", "F", "S", "PLANT", "Enter", "Right", "Right", "42", "Enter"});
  const std::string before = tg1(s);
  press(s, {"/", "F", "R", "Enter", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace",
            "Backspace", "Backspace", "NOSUCH.TG1", "Enter"});
  EXPECT_EQ(s.row(3).substr(0, 42), "File does not exist or this is a NEW file.");
  EXPECT_EQ(s.program.files.currentFileName, "NOSUCH.TG1");
  EXPECT_EQ(s.sheet().text(0, 0), kBlankCellText);
  EXPECT_FALSE(s.program.keeper.unsaved());  // a new, empty sheet: nothing to lose

  press(s, {"Ctrl-Z"});
  EXPECT_EQ(tg1(s), before);
  EXPECT_EQ(s.program.files.currentFileName, "PLANT.TG1");
  EXPECT_TRUE(s.program.keeper.unsaved());  // C0 was typed after the save
  EXPECT_EQ(s.text(3, 56, 1), "*");
}

TEST_F(UndoRedoTest, TheUnsavedMarkFollowsChangesSavesAndUndo) {
  Scenario& s = start();
  press(s, {});
  EXPECT_EQ(s.text(3, 56, 1), " ");
  press(s, {"5", "Enter"});
  EXPECT_EQ(s.text(3, 50, 8), "RECALC* ");
  EXPECT_EQ(s.foreground(3, 56), 7);
  press(s, {"Ctrl-Z"});
  EXPECT_EQ(s.text(3, 56, 1), " ");
  press(s, {"Ctrl-Y"});
  EXPECT_EQ(s.text(3, 56, 1), "*");
  press(s, {"/", "F", "S", "X", "Enter"});
  EXPECT_EQ(s.text(3, 56, 1), " ");
  // Moving and a save of an unchanged sheet change nothing.
  press(s, {"Down", "Right", "PgDn", "Home"});
  EXPECT_EQ(s.text(3, 56, 1), " ");
  const std::string saved = dir.read("X.TG1");
  press(s, {"/", "F", "S", "Enter", "R"});
  EXPECT_EQ(dir.read("X.TG1"), saved);
  EXPECT_EQ(s.text(3, 56, 1), " ");
  // Undo to before the save: the sheet no longer is what X.TG1 holds.
  press(s, {"Ctrl-Z"});
  EXPECT_EQ(s.text(3, 56, 1), "*");
  press(s, {"Ctrl-Y"});
  EXPECT_EQ(s.text(3, 56, 1), " ");
}

TEST_F(UndoRedoTest, DiscardingWorkWarnsOnRowThreeWithTheFilesName) {
  struct Case {
    const char* name;
    Keys keys;
  } cases[] = {
      {"exit question", {"Shift-F10"}},
      {"Quit of the main menu", {"/", "Q"}},
      {"Worksheet Clear", {"/", "W", "C"}},
      {"Retrieve's listing", {"/", "F", "R"}},
      {"Retrieve's name", {"/", "F", "R", "Enter"}},
  };
  dir.write("PLANT.TG1", "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n-10           ,-10 \r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool changed : {false, true}) {
      Scenario& s = start();
      press(s, {"/", "F", "R", "Enter", "PLANT.TG1", "Enter"});
      if (changed) press(s, {"5", "Enter"});
      press(s, c.keys);
      const std::string line = " Changes not saved to PLANT.TG1 ";
      EXPECT_EQ(s.row(3).substr(0, line.size()) == line, changed) << s.row(3);
    }
  }
  // A long name keeps its end.
  Scenario& s = start();
  s.program.files.currentFileName = "C:\\PLANTS\\UNIT-7\\HEAT-BALANCE-2027\\TURBINE-TEST.TG1";
  press(s, {"5", "Enter", "Shift-F10"});
  EXPECT_EQ(s.row(3).substr(0, 49), " Changes not saved to ...-2027\\TURBINE-TEST.TG1  ");
  // Answered no, the sheet is back and so is its row 3.
  Scenario& no = start();
  press(no, {"5", "Enter", "Shift-F10", "N"});
  EXPECT_EQ(no.row(3).substr(0, 49), std::string(49, ' '));
}

// A script that stops at a question leaves it on the screen, with the
// command unfinished; so each answer is typed with its command, on a sheet
// made anew: the typed sheet saved as X.TG1, changed, saved as Y.TG1.
TEST_F(UndoRedoTest, ASaveAsksBeforeItReplacesAnotherFile) {
  const Keys saveX = {"/", "F", "S", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace", "X", "Enter"};
  const Keys saveY = {"/", "F", "S", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace", "Y", "Enter"};
  // The name the sheet has: the question of Save since it was first written.
  const Keys saveYAgain = {"/", "F", "S", "Backspace", "Y.TG1", "Enter"};
  auto plus = [](Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  auto savedTwice = [&] {
    std::filesystem::remove(dir / "X.TG1");
    std::filesystem::remove(dir / "Y.TG1");
    auto s = std::make_unique<Scenario>();
    press(*s, kTypedSheet);
    press(*s, saveX);
    press(*s, {"Right", "Right", "8", "Enter"});
    press(*s, saveY);
    EXPECT_EQ(s->program.files.currentFileName, "Y.TG1");
    return s;
  };
  auto s = savedTwice();
  const std::string x = dir.read("X.TG1");
  ASSERT_TRUE(dir.exists("Y.TG1"));
  // Back to X: another file now, so the question of Save.
  press(*s, saveX);
  EXPECT_EQ(s->row(1).substr(0, 42), "Cancel  Replace  Lotus-File  for X.TG1    ");
  for (const char* cancel : {"C", "Esc"}) {
    SCOPED_TRACE(cancel);
    s = savedTwice();
    press(*s, plus(saveX, {cancel}));
    EXPECT_EQ(dir.read("X.TG1"), x);
    EXPECT_EQ(s->program.files.currentFileName, "Y.TG1");  // nothing written: the name stays
  }
  s = savedTwice();
  press(*s, plus(saveX, {"R"}));
  EXPECT_NE(dir.read("X.TG1"), x);
  EXPECT_EQ(s->program.files.currentFileName, "X.TG1");
  EXPECT_EQ(s->text(3, 56, 1), " ");

  // L at the question of the same name twice writes a Lotus file, whose
  // name is asked about in its turn when that is another file.
  dir.write("Y.WK1", "not this one");
  s = savedTwice();
  press(*s, plus(saveYAgain, {"L"}));
  EXPECT_EQ(s->row(1).substr(0, 38), "Cancel  Replace  Lotus-File  for Y.WK1");
  s = savedTwice();
  press(*s, plus(saveYAgain, {"L", "C"}));
  EXPECT_EQ(dir.read("Y.WK1"), "not this one");
  EXPECT_EQ(s->program.files.currentFileName, "Y.TG1");
  s = savedTwice();
  press(*s, plus(saveYAgain, {"L", "R"}));
  EXPECT_NE(dir.read("Y.WK1"), "not this one");
  EXPECT_EQ(s->program.files.currentFileName, "Y.WK1");
}

// Retrieved as PLANT.TG1 and saved as PLANT: the name differs, so Save
// asks nothing, and the file it writes, PLANT.TG1, is the sheet's own.
TEST_F(UndoRedoTest, TheSheetsOwnFileIsWrittenWithoutAQuestion) {
  dir.write("PLANT.TG1", "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n-10           ,-10 \r\n");
  Scenario& s = start();
  press(s, {"/", "F", "R", "Enter", "PLANT.TG1", "Enter", "5", "Enter", "/", "F", "S", "Backspace", "Backspace",
            "Backspace", "Backspace", "Enter"});
  EXPECT_EQ(s.row(1).substr(0, 5), ">A0 :");
  EXPECT_NE(dir.read("PLANT.TG1").find("         5"), std::string::npos);
  EXPECT_EQ(s.text(3, 56, 1), " ");
}

// Whatever the format, a save never replaces another file without asking.
TEST_F(UndoRedoTest, EveryFormatAsksBeforeReplacingAnotherFile) {
  for (const char* name : {"OLD.TG1", "OLD.WK1", "OLD.PRN", "OLD.CSV", "OLD.XLSX"}) {
    SCOPED_TRACE(name);
    dir.write(name, "the old file");
    const Keys save = {"/", "F", "S", name, "Enter"};
    Scenario& asked = start();
    press(asked, kTypedSheet);
    press(asked, save);
    EXPECT_EQ(asked.row(1).substr(0, 33 + std::string(name).size()),
              std::string("Cancel  Replace  Lotus-File  for ") + name);
    Scenario& cancelled = start();
    press(cancelled, kTypedSheet);
    press(cancelled, {"/", "F", "S", name, "Enter", "C"});
    EXPECT_EQ(dir.read(name), "the old file");
    Scenario& replaced = start();
    press(replaced, kTypedSheet);
    press(replaced, {"/", "F", "S", name, "Enter", "R", "Space"});
    EXPECT_NE(dir.read(name), "the old file");
    EXPECT_EQ(replaced.program.files.currentFileName, name);
  }
}

TEST_F(UndoRedoTest, PrintFileWritesAskToo) {
  dir.write("OUT.PRN", "the old print file");
  const Keys prnFile = {"/", "P", "P", "OUT", "Enter"};
  Scenario& s = start();
  press(s, kTypedSheet);
  press(s, prnFile);
  EXPECT_EQ(s.row(1).substr(0, 40), "Cancel  Replace  Lotus-File  for OUT.PRN");
  press(s, {"/", "P", "P", "OUT", "Enter", "C", "Esc"});
  EXPECT_EQ(dir.read("OUT.PRN"), "the old print file");
  press(s, {"/", "P", "P", "Backspace", "Backspace", "Backspace", "Backspace", "OUT", "Enter", "R", "Esc"});
  EXPECT_NE(dir.read("OUT.PRN"), "the old print file");
  EXPECT_EQ(s.program.files.currentFileName, "OUT.PRN");
}

}  // namespace
}  // namespace tg
