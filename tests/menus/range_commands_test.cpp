// Copy, Duplicate, Move, Translate and Erase as the user meets them: their
// prompts, every way out of them, what each leaves on the sheet and the
// screen, and the refusals on row 3 that change nothing. What lands where in
// every corner case is the block operations' test (tests/formula/).
#include "menus/range_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/native_file.h"
#include "sheet/cell_names.h"
#include "support/scenario.h"

namespace tg::testing {
namespace {

struct Command {
  const char* name;
  std::vector<std::string_view> menuKeys;  // from the sheet to the source prompt
  std::string label;
  std::string menuLine;  // the menu that Esc at the source prompt goes back to
};

const std::string kMainLine = "Worksheet  Range  File  Move  Copy  Print  Graph  Data  Help  Quit";
const std::string kWorksheetLine = "Clear  Quit  Erase  Translate  Duplicate  Recalculation  Minimize  Steam";

const Command kCopy{"Copy", {"/", "C"}, "COPY from ", kMainLine};
const Command kDuplicate{"Duplicate", {"/", "W", "D"}, "Duplicate from ", kWorksheetLine};
const Command kMove{"Move", {"/", "M"}, "MOVE from ", kMainLine};
const Command kTranslate{"Translate", {"/", "W", "T"}, "Translate from ", kWorksheetLine};
const Command kErase{"Erase", {"/", "W", "E"}, "ERASE from..to ", kWorksheetLine};

// A0 = 5, A1 = +A0*2, A2 = +@SUM(A0..A1), C0 = +A2, each showing its value;
// the cursor on A0.
struct SmallSheet {
  SmallSheet() {
    s.sheet().text(0, 0) = padCellText("5");
    setFormula(1, 0, "+A0*2", "10");
    setFormula(2, 0, "+@SUM(A0..A1)", "15");
    setFormula(0, 2, "+A2", "15");
    redrawScreen(s.program.ui);
  }
  void setFormula(int row, int col, const std::string& formula, const std::string& value) {
    s.sheet().formula(row, col) = formula;
    s.sheet().text(row, col) = padCellText(value);
  }

  void open(const Command& command) {
    for (std::string_view key : command.menuKeys) s.keys({key});
  }
  // An answer at the source prompt, whose starting text is "A0".
  void source(const std::string& answer) { s.keys({"Backspace", "Backspace"}).type(answer).keys({"Enter"}); }
  void destination(const std::string& answer) { s.type(answer).keys({"Enter"}); }

  // The sheet as a saved ".TG1" holds it, with its extents.
  std::string saved() {
    return formatNativeWorksheet(s.sheet(), s.view()) + std::to_string(s.sheet().usedLastRow) + "," +
           std::to_string(s.sheet().usedLastCol);
  }
  std::string promptRow() { return s.row(2); }
  bool backOnSheet() { return s.row(1).substr(0, 6) == ">A0 : "; }

  Scenario s;
};

std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// ---- Prompts

TEST(RangeCommands, SourcePromptShowsTheLabelAndTheCursorCell) {
  for (const Command* c : {&kCopy, &kDuplicate, &kMove, &kTranslate, &kErase}) {
    SCOPED_TRACE(c->name);
    SmallSheet t;
    t.s.keys({"Down"});  // the cursor on A1
    t.open(*c);
    t.s.run();
    EXPECT_EQ(t.promptRow(), padded(c->label + "A1"));
  }
}

TEST(RangeCommands, DestinationPromptFollowsTheSourcePadded) {
  struct Case {
    const Command* command;
    const char* answer;
    std::string shown;
  };
  const Case cases[] = {
      {&kCopy, "a0..a2", "COPY from A0..A2        TO "},
      {&kDuplicate, "A0", "Duplicate from A0       TO "},
      {&kMove, "A0..B1", "MOVE from A0..B1        TO "},
      {&kTranslate, "A0..A2", "Translate from A0..A2   TO "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command->name);
    SmallSheet t;
    t.open(*c.command);
    t.source(c.answer);
    t.s.run();
    EXPECT_EQ(t.promptRow(), padded(c.shown));
  }
}

// ---- Ways out

TEST(RangeCommands, EscAtTheSourcePromptGoesBackToItsMenu) {
  for (const Command* c : {&kCopy, &kDuplicate, &kMove, &kTranslate, &kErase}) {
    for (bool emptyAnswer : {false, true}) {
      SCOPED_TRACE(std::string(c->name) + (emptyAnswer ? ", empty answer" : ", Esc"));
      SmallSheet t;
      const std::string before = t.saved();
      t.open(*c);
      if (emptyAnswer)
        t.source("");
      else
        t.s.keys({"Esc"});
      t.s.run();
      EXPECT_EQ(t.s.row(1).substr(0, c->menuLine.size()), c->menuLine);
      EXPECT_EQ(t.saved(), before);
    }
  }
}

TEST(RangeCommands, EscAtTheDestinationAsksForTheSourceAgain) {
  for (const Command* c : {&kCopy, &kDuplicate, &kMove, &kTranslate}) {
    for (bool emptyAnswer : {false, true}) {
      SCOPED_TRACE(std::string(c->name) + (emptyAnswer ? ", empty answer" : ", Esc"));
      const auto cancelAtDestination = [&](SmallSheet& t) {
        t.open(*c);
        t.source("A0..A1");
        if (emptyAnswer)
          t.destination("");
        else
          t.s.keys({"Esc"});
      };
      SmallSheet asked;
      const std::string before = asked.saved();
      cancelAtDestination(asked);
      asked.s.run();
      // The label afresh, not with the first answer still behind it.
      EXPECT_EQ(asked.promptRow(), padded(c->label + "A0"));
      EXPECT_EQ(asked.saved(), before);

      // ... and the command goes on from there: A2 to B4.
      SmallSheet answered;
      cancelAtDestination(answered);
      answered.source("A2");
      answered.destination("B4");
      answered.s.run();
      EXPECT_TRUE(answered.backOnSheet()) << answered.s.row(1);
      EXPECT_EQ(answered.s.sheet().text(4, 1), padCellText("15"));
    }
  }
}

// ---- Each command at work, back on the sheet

TEST(RangeCommands, EachCommandDoesItsWorkAndRedrawsTheSheet) {
  struct Cell {
    int row, col;
    const char* formula;
    const char* text;
  };
  struct Case {
    const Command* command;
    const char* from;
    const char* to;  // none for Erase
    std::vector<Cell> cells;
    std::string shownRow1;  // sheet row 1 on screen, columns A..C
  };
  const char* blank = "          ";
  const Case cases[] = {
      // Copied formulas keep their old value until the next recalculation.
      {&kCopy, "A1..A2", "B1",
       {{1, 1, "+B0*2", "        10"}, {2, 1, "+@SUM(B0..B1)", "        15"}, {1, 0, "+A0*2", "        10"}},
       "     10.00      10.00            "},
      {&kDuplicate, "A1..A2", "B1",
       {{1, 1, "+A0*2", "        10"}, {2, 1, "+@SUM(A0..A1)", "        15"}},
       "     10.00      10.00            "},
      // References to the moved cells follow them, inside the block too.
      {&kMove, "A0..A2", "B0",
       {{0, 1, "", "         5"}, {1, 1, "+B0*2", "        10"}, {2, 1, "+@SUM(B0..B1)", "        15"},
        {0, 2, "+B2", "        15"}, {0, 0, "", blank}},
       "                10.00            "},
      {&kTranslate, "A0..A2", "D5",
       {{5, 3, "", "         5"}, {5, 4, "+D5*2", "        10"}, {5, 5, "+@SUM(D5..E5)", "        15"},
        {0, 2, "+F5", "        15"}, {1, 0, "", blank}},
       "                                 "},
      // Erase rewrites no formula: C0 still reads A2.
      {&kErase, "A1..A2", nullptr,
       {{1, 0, "", blank}, {2, 0, "", blank}, {0, 2, "+A2", "        15"}},
       "                                 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command->name);
    SmallSheet t;
    t.open(*c.command);
    t.source(c.from);
    if (c.to) t.destination(c.to);
    t.s.run();
    for (const Cell& cell : c.cells) {
      SCOPED_TRACE(referenceText(cell.row, cell.col));
      EXPECT_EQ(t.s.sheet().formula(cell.row, cell.col), cell.formula);
      EXPECT_EQ(t.s.sheet().text(cell.row, cell.col), cell.text);
    }
    EXPECT_TRUE(t.backOnSheet()) << t.s.row(1);
    EXPECT_EQ(t.s.row(1).substr(73, 6), "      ") << "the busy indicator is gone";
    EXPECT_EQ(t.s.text(6, 3, 33), c.shownRow1);
  }
}

// ---- Refusals: a message on row 3, a tone, a key, and nothing changed

TEST(RangeCommands, RefusalsShowWhyAndLeaveTheSheetByteIdentical) {
  struct Case {
    const char* what;
    const Command* command;
    const char* from;
    const char* to;  // none: refused at the source, no destination asked for
    std::string message;
  };
  const Case cases[] = {
      // Destinations that run off the sheet
      {"copy down past row 75", &kCopy, "A0..A2", "A74", "COPY would reach row 76: nothing was copied."},
      {"duplicate right past Y", &kDuplicate, "A0..C0", "X5",
       "Duplicate would reach column Z: nothing was duplicated."},
      {"move down past row 75", &kMove, "A0..A2", "D75", "MOVE would reach row 76: nothing was moved."},
      {"translate: three rows become three columns", &kTranslate, "A0..A2", "X0",
       "Translate would reach column Z: nothing was translated."},
      // Answers that name no cell
      {"source in column Z", &kCopy, "Z1", nullptr, "COPY needs a range within A0..Y75: nothing was copied."},
      {"source not starting with a letter", &kMove, "5..A1", nullptr,
       "MOVE needs a range within A0..Y75: nothing was moved."},
      {"source without its last row", &kCopy, "A0..B", nullptr,
       "COPY needs a range within A0..Y75: nothing was copied."},
      {"source row past 16 bits", &kDuplicate, "A99999", nullptr,
       "Duplicate needs a range within A0..Y75: nothing was duplicated."},
      {"erase beyond row 75", &kErase, "A0..A76", nullptr, "ERASE needs a range within A0..Y75: nothing was erased."},
      {"destination on row 76", &kCopy, "A0", "B76", "COPY needs a destination within A0..Y75: nothing was copied."},
      {"destination not starting with a letter", &kTranslate, "A0", "7",
       "Translate needs a destination within A0..Y75: nothing was translated."},
      // References that would leave the sheet
      {"reference above row 0", &kCopy, "A1..A2", "B0",
       "COPY would shift reference A0 in A1 above row 0: nothing was copied."},
      {"found after B0 was copied onto A0", &kCopy, "B0..C0", "A0",
       "COPY would shift reference A2 in C0 left of column A: nothing was copied."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto refuse = [&](SmallSheet& t) {
      t.open(*c.command);
      t.source(c.from);
      if (c.to) t.destination(c.to);
    };
    SmallSheet shown;
    const std::string before = shown.saved();
    refuse(shown);
    shown.s.run();  // ends in the wait for a key
    EXPECT_EQ(shown.s.row(3), padded(c.message));
    EXPECT_EQ(shown.s.foreground(3, 1), 14);
    EXPECT_EQ(shown.s.background(3, 1), 4);
    ASSERT_FALSE(shown.s.platform.tones().empty());
    EXPECT_EQ(shown.s.platform.tones().back(), std::make_pair(200, 2));
    EXPECT_EQ(shown.saved(), before);

    SmallSheet read;
    refuse(read);
    read.s.keys({"x"});
    read.s.run();
    EXPECT_TRUE(read.backOnSheet()) << read.s.row(1);
    EXPECT_EQ(read.s.text(3, 1, 49), std::string(49, ' '));
    EXPECT_EQ(read.saved(), before) << "the key that was read is not typed into a cell";
  }
}

}  // namespace
}  // namespace tg::testing
