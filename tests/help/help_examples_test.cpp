// The worked examples of the shipped help text, run in the program: each
// formula as HELP.DOC writes it must give the value HELP.DOC states, so the
// help cannot drift from what the program computes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "app/command_line.h"
#include "formula/block_sheet.h"
#include "files/file_names.h"
#include "files/native_file.h"
#include "files/recovery_file.h"
#include "files/temp_dir.h"
#include "platform/file_service.h"
#include "formula/cell_evaluation.h"
#include "sheet/number_text.h"
#include "support/formula_fixture.h"
#include "support/scenario.h"
#include "support/settings_records.h"

namespace tg {
namespace {

using testing::CurrentDirectoryGuard;
using testing::Scenario;
using testing::TempDir;

// Binary mode keeps the CR LF pairs, which many searches need because the phrases they look for
// run over a line end. A file that cannot be opened yields an empty string rather than an error,
// so the searches for phrases then fail one by one.
std::string helpDoc() {
  std::ifstream in(TG_SOURCE_DIR "/data/HELP.DOC", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows and columns both count from 0, and the row is the number in the cell's name: {3, 1, "1000"}
// is B3 and {1, 0, "2"} is A1.
struct Input {
  int row, col;
  const char* text;
};

// The computed text and the help's wording are kept apart because they can differ: the cell of
// +H@PT(B3,B4)*2 holds 2896.176, while the help writes the displayed form 2,896.18.
struct Example {
  const char* formula;  // as HELP.DOC writes it; a "+" is typed first when it has no sign
  std::vector<Input> inputs;
  const char* value;  // the cell's text, blanks trimmed
  const char* shown;  // what HELP.DOC says it gives
};

// Lines ended by CR LF, without it.
std::vector<std::string> crLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  // Each search starts two bytes past the last CR LF, so "a\r\n\r\nb" gives "a" and "" and the
  // unended "b" is dropped. A lone LF does not end a line and stays inside it.
  for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

// Lines first..last as HELP.DOC shows a printout: three columns in, without
// trailing blanks, between two line ends.
std::string shownInHelp(const std::vector<std::string>& lines, std::size_t first, std::size_t last) {
  // The leading CR LF ties the match to the start of a line, and the one after the last line to
  // its end: "A " and "B" become "\r\n   A\r\n   B\r\n". A caller whose own phrase already ends in
  // CR LF therefore asks for an empty line in between, or has to cut these two characters off.
  std::string block = "\r\n";
  // The range is clamped to the lines present, so a large `last` means up to the end. With no line
  // in range the block is a bare CR LF, which matches any line end.
  for (std::size_t i = first; i <= last && i < lines.size(); ++i) {
    std::string line = "   " + lines[i];
    // For a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole line is erased, as an empty line of the help needs.
    line.erase(line.find_last_not_of(' ') + 1);
    block += line + "\r\n";
  }
  return block;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  // The npos case has to be caught first, since substr would throw on it. Otherwise the length is
  // last - first + 1: in "  10 " the digits stand at 2 and 3, which gives 2 characters.
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The formula typed into C1 after the inputs were put in their cells.
Scenario& typeFormula(Scenario& s, const std::string& formula, const std::vector<Input>& inputs) {
  // The inputs go straight into the sheet's text, padded as cell text, without passing through the
  // keyboard. The screen knows nothing of them, hence the redraw further down before the first
  // key.
  for (const Input& in : inputs) s.sheet().text(in.row, in.col) = padCellText(in.text);
  // Column 2, row 1 is C1, the cell the callers read back as text(1, 2) or see refused. No input
  // may be placed there, as the formula would replace it.
  s.view().cursorCol = 2;
  s.view().cursorRow = 1;
  redrawScreen(s.program.ui);
  // An entry that begins with a letter would be taken as a label, as "Steam" is in other examples,
  // so P@TSAT(212) is typed as +P@TSAT(212). A formula that already has its sign is typed as it
  // stands.
  s.type(formula[0] == '+' || formula[0] == '-' ? formula : "+" + formula);
  s.keys({"Enter"});
  // type and keys only lengthen the script; run plays it. Nothing can be checked in the sheet or
  // on the screen before this call.
  s.run();
  return s;
}

TEST(HelpExamples, FormulasGiveTheValuesTheHelpStates) {
  const std::vector<Input> b3b4 = {{3, 1, "1000"}, {4, 1, "900"}};
  // The sign of @ROUND's second argument works against intuition: -2 keeps two decimals and gives
  // 1234.57, 2 rounds to hundreds and gives 1200. The negative twin shows that the rounding goes
  // by size, -1234.5678 giving -1235 at 0.
  const std::vector<Input> a1 = {{1, 0, "1234.5678"}};
  const std::vector<Input> minusA1 = {{1, 0, "-1234.5678"}};
  // B1 is chosen so that B1+14.696 is exactly 1000. With 900 in B2 the formula is then
  // H@PT(1000,900), 1448.088 in the steam rows, which rounds to 1448.09. A1 gives the square root
  // of 8*2 = 16, that is 4.
  const std::vector<Input> arguments = {{1, 0, "8"}, {1, 1, "985.304"}, {2, 1, "900"}, {3, 1, "3"}};
  const std::vector<Input> two = {{1, 0, "2"}};
  const Example examples[] = {
      // formulas (section 7)
      {"+H@PT(B3,B4)*2", b3b4, "2896.176", "2,896.18"},
      {"+A1*-3", two, "-6", "+A1*-3 gives -6.00"},
      {"+2.5E3*A1", two, "5000", "+2.5E3*A1 gives 5,000.00"},
      {"+@SQRT(A1*2)", arguments, "4", "gives 4.00"},
      {"+@ROUND(H@PT(B1+14.696,B2),-2)", arguments, "1448.09", "gives 1,448.09"},
      {"+@ELEP(2400,1000,B3*0.491154,90)", arguments, "932.8441", "gives 932.84"},
      // general functions (section 9)
      {"+@ROUND(A1,-2)", a1, "1234.57", "1234.57"},
      {"+@ROUND(A1,2)", a1, "1200", "1200"},
      {"+@ROUND(A1,-2)", minusA1, "-1234.57", "-1234.57"},
      {"+@ROUND(A1,0)", minusA1, "-1235", "-1235"},
      {"+@CHOOSE(2,10,20,30)", {}, "20", "20"},
      {"+@LINEAR(5,0,0,10,100)", {}, "50", "50"},
      {"+@FF(0,1,1000)", {}, ".064", ".064"},
      {"+@COLOR(A1,14)", {}, "14", "14"},
      // steam (section 10)
      {"+P@TSAT(212)", {}, "14.69862", "14.69862"},
      {"+T@PSAT(14.696)", {}, "211.9912", "211.9912"},
      {"+H@PSATV(100)", {}, "1187.819", "1187.819"},
      {"+H@PSATL(100)", {}, "298.6092", "298.6092"},
      {"+V@PH(1000,1300)", {}, ".5773674", ".5773674"},
      {"+S@HSATL(500)", {}, ".7012385", ".7012385"},
      {"+H@PT(1000,900)", {}, "1448.088", "1448.088"},
      {"+S@PT(1000,900)", {}, "1.611977", "1.611977"},
      {"+T@PH(100,800)", {}, "327.856", "327.856"},
      {"+X@PH(1.5,980)", {}, ".1281086", ".1281086"},
      {"+H@TSAT(212)", {}, "0", "gives 0"},
      {"P@TSAT(705.4448)", {}, "3203.6", "3203.6"},
      // turbine (section 11)
      {"+@ELEP(1000,900,100,85)", {}, "1232.634", "1232.634"},
      {"+@GE_DELEP0(2,1000)", {}, "1012.985", "1012.985"},
      {"+@GE_DELEP0(3.5,1000)", {}, "1039.354", "1039.354"},
      {"+@UEEP(500000,2,B1,1000,30,50)", {{1, 1, "1012.985"}}, "1027.135", "1027.135"},
      {"+@GE_HPELH(300,1448.088,1.611977,1232.634,1.657594)", {}, "1326.433", "1326.433"},
  };
  const std::string doc = helpDoc();
  ASSERT_FALSE(doc.empty()) << "data/HELP.DOC is missing";
  // Three things must agree for an example: the formula stands in the help, the stated result
  // stands there too, and the program computes it. The checks are EXPECTs, so one stale example
  // does not hide the others, and a fresh Scenario keeps inputs from leaking into the next one.
  for (const Example& e : examples) {
    SCOPED_TRACE(e.formula);
    EXPECT_NE(doc.find(e.formula), std::string::npos) << "not in HELP.DOC";
    EXPECT_NE(doc.find(e.shown), std::string::npos) << "value not in HELP.DOC";
    Scenario s;
    typeFormula(s, e.formula, e.inputs);
    EXPECT_EQ(trimmed(s.sheet().text(1, 2)), e.value);
  }
}

TEST(HelpExamples, FormulasGiveTheMessagesTheHelpStates) {
  struct Message {
    const char* formula;
    std::vector<Input> inputs;
    const char* message;
  };
  // The cases sit just outside what works: @CHOOSE asks for the fourth of three values, and
  // P@TSAT(710) lies above the 705.4448 that still gives 3203.6. The blanks around a message
  // belong to it and are searched for in the help and on the screen alike.
  const Message messages[] = {
      {"+2.5E", {}, " ERROR in Formula "},
      {"+B1*$3", {{1, 1, "2"}}, " ERROR in Formula "},
      {"+@CHOOSE(4,10,20,30)", {}, " Wrong number of arguments in Formula "},
      {"+@CURVE(5)", {}, " Not all data defined in Formula "},
      {"P@TSAT(710)", {}, " Incorrect values in Formula "},
      {"+H@PT(3000,1700)", {}, " Incorrect values in Formula "},
  };
  const std::string doc = helpDoc();
  for (const Message& m : messages) {
    SCOPED_TRACE(m.formula);
    EXPECT_NE(doc.find(m.formula), std::string::npos) << "not in HELP.DOC";
    EXPECT_NE(doc.find(m.message), std::string::npos) << "message not in HELP.DOC";
    Scenario s;
    typeFormula(s, m.formula, m.inputs);
    // The message is looked for anywhere in screen row 1, and the whole row is printed on failure,
    // so another message in its place can be read at once.
    EXPECT_NE(s.row(1).find(m.message), std::string::npos) << s.row(1);
  }
}

// Section 3: after Del the formulas that used the cell keep their values
// until F9, which shows "no calc" in them.
TEST(HelpExamples, DelAndTheFormulasThatUsedTheCell) {
  const std::string doc = helpDoc();
  EXPECT_NE(doc.find("Example: A0 5 and B0 +A0*2 (10.00); Del on A0 leaves B0 at 10.00 and\r\n"
                     " RECALC on row 3; F9 then shows \"no calc\" in B0."),
            std::string::npos);
  Scenario s;
  // Enter leaves the cursor on the cell, so the arrows do the moving: 5 goes into A0, the formula
  // into B0, and Left comes back to A0 for Del.
  s.type("5").keys({"Enter", "Right"}).type("+A0*2").keys({"Enter", "Left", "Del"});
  s.run();
  // The stored text is the bare number 10, while 10.00 is its form on the screen. Sheet row 0 is
  // drawn on screen row 5, where the next check looks.
  EXPECT_EQ(trimmed(s.sheet().text(0, 1)), "10");
  EXPECT_NE(s.row(5).find("10.00"), std::string::npos) << s.row(5);
  EXPECT_NE(s.row(3).find("RECALC"), std::string::npos) << s.row(3);
  // The second script goes on from the state the first run left, which lets the test look at the
  // sheet between Del and F9.
  s.keys({"F9"});
  s.run();
  // This comparison is not trimmed: the cell must hold kNoCalcText exactly, padding included.
  EXPECT_EQ(s.sheet().text(0, 1), kNoCalcText);
  EXPECT_NE(s.row(5).find("no calc"), std::string::npos) << s.row(5);
}

// Section 19: an EMPTY CELL met during F9 shows "no calc", as section 3
// says; no old value stays behind to look current.
TEST(HelpExamples, AnEmptyCellDuringRecalcShowsNoCalc) {
  const std::string doc = helpDoc();
  EXPECT_NE(doc.find("During F9 not even a beep: the cell shows\r\n                 \"no calc\""), std::string::npos);
  Scenario s;
  // A0 is overwritten with a label instead of being deleted. For +A0*2 that is as much a cell
  // without a number as an erased one, and F9 has to replace the 10 that B0 held.
  s.type("5").keys({"Enter", "Right"}).type("+A0*2").keys({"Enter", "Left"}).type("Steam").keys({"Enter", "F9"});
  s.run();
  EXPECT_EQ(s.sheet().text(0, 1), kNoCalcText);
}

// Section 8: the loop converges to what the help shows.
TEST(HelpExamples, IterationLoopOfTheRecalcSection) {
  Scenario s;
  Sheet& sheet = s.sheet();
  sheet.text(1, 0) = padCellText("10");
  s.view().cursorRow = 1;
  redrawScreen(s.program.ui);
  // B1 as the number 5, C1, then B1 again as +C1 and E1, as the help says.
  s.keys({"Right"}).type("5").keys({"Enter", "Right"}).type("+A1/2+B1/2").keys({"Enter", "Left"});
  // Three steps right of B1 is E1. C1 is 5+B1/2, so the first value is 5+2.5 = 7.5 and its
  // distance from 10 then halves with each pass. @ITER compares C1 with B1, which lags one pass
  // behind: the gap is .00122 one pass before the end and .00061 at 9.99939 against 9.998779, the
  // first below .001.
  s.type("+C1").keys({"Enter", "Right", "Right", "Right"}).type("+@ITER(C1,B1,0.001)").keys({"Enter", "F9"});
  s.run();
  EXPECT_EQ(trimmed(sheet.text(1, 2)), "9.99939");
  EXPECT_EQ(trimmed(sheet.text(1, 1)), "9.998779");
  const std::string doc = helpDoc();
  EXPECT_NE(doc.find("C1 holds 9.99939"), std::string::npos);
  EXPECT_NE(doc.find("v1= 9.99939  v2= 9.998779  Tolerance= .001"), std::string::npos);
}

// Section 8: the chain that one F9 in the natural order settles.
TEST(HelpExamples, NaturalOrderOfTheRecalcSection) {
  Scenario s;
  // The natural order must be chosen before the F9 that is being tested. Two Esc then leave the
  // menus, so that the next characters are typed into the sheet.
  s.keys({"/", "w", "r", "n", "Esc", "Esc"});
  // The chain runs against the column order: A0 needs A1, A1 needs B0 and B0 needs C0, which is
  // entered last. Worked from its end it gives B0 2, A1 2*10 = 20 and A0 20+1 = 21, while a sweep
  // by columns would reach A0 first, with an old A1.
  s.type("+A1+1").keys({"Enter", "Down"}).type("+B0*10").keys({"Enter", "Up", "Right"});
  s.type("+C0").keys({"Enter", "Right"}).type("2").keys({"Enter", "F9"});
  s.run();
  EXPECT_EQ(trimmed(s.sheet().text(0, 0)), "21");
  EXPECT_EQ(trimmed(s.sheet().text(1, 0)), "20");
  EXPECT_EQ(trimmed(s.sheet().text(0, 1)), "2");
  EXPECT_NE(helpDoc().find("natural order gives A0 21, A1 20 and B0 2"), std::string::npos);
}

// ---- Section 13: the block commands and the row and column keys

// What the example says a cell holds afterwards: its formula ("" for none)
// and the text it shows, blanks trimmed ("" for an empty cell).
struct CellAfter {
  const char* cell;
  // A typed number has no formula either. After the Move example B5 is "" with the value "5"; an
  // emptied cell is "" in both fields.
  const char* formula;
  const char* value;
};

// One part of an example: keys (after those of the parts before it) and
// what the sheet, or row 3, then shows.
struct ExampleStep {
  // The strings are pressed one after the other. One that is no key name, such as a cell's name,
  // goes in as text.
  std::vector<std::string> keys;
  std::vector<CellAfter> cells;
  // A null pointer means that row 3 is not checked for this step. Otherwise the row must begin
  // with this text, and whatever follows it is ignored.
  const char* row3 = nullptr;  // the start of screen row 3
};

struct BlockExample {
  const char* what;
  // These phrases hold no line ends, so each must fit within one line of the help. Rewrapping a
  // paragraph there means splitting its phrases anew here.
  std::vector<const char*> phrases;  // the example's lines as HELP.DOC writes them
  std::vector<std::pair<const char*, const char*>> entries;  // cell, what is typed into it
  const char* cursor;  // the cell the keys start on
  std::vector<ExampleStep> steps;
};

// F5 to a cell: the offered name erased, the name typed.
std::vector<std::string> goTo(const std::string& cell) { return {"F5", "Backspace", "Backspace", "Backspace", cell, "Enter"}; }

// A block command's keys: the menu letters, then each answer typed after the
// offered name is erased.
std::vector<std::string> command(std::vector<std::string> keys, std::vector<std::string> answers) {
  // The Backspaces come before the first answer alone: command({"/", "C"}, {"A1", "A2"}) gives /
  // C, three Backspaces, A1, Enter, A2, Enter. Three are enough for the longest cell names, such
  // as B74.
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (i == 0) keys.insert(keys.end(), {"Backspace", "Backspace", "Backspace"});
    keys.insert(keys.end(), {answers[i], "Enter"});
  }
  return keys;
}

void press(Scenario& s, const std::vector<std::string>& keys) {
  // A string that is also a key's name is sent as that key. This must therefore not be used to
  // give a cell such as F1 or F2, which would press the function key instead.
  for (const std::string& key : keys) s.keys({key});
}

// Section 8: the chain against the column sweep that one F9 leaves unsettled.
TEST(HelpExamples, NotSettledChainOfTheRecalcSection) {
  const std::string doc = helpDoc();
  for (const char* phrase : {"A9 holds 5, B8 +A9*2 and A8 +B8+1, and F9 shows 10 and 11.",
                             "Type 6 in A9: one F9 by columns gives B8 12 but A8 11, as A8 comes before\r\n B8, with "
                             "\" Not settled: press F9 again \"; a second F9 gives A8 13 and\r\n RECALC goes out."}) {
    EXPECT_NE(doc.find(phrase), std::string::npos) << "not in HELP.DOC: " << phrase;
  }
  Scenario s;
  press(s, goTo("A9"));
  // From A9 the cursor goes Up and Right to B8 and then Left to A8. Thus A8, in the first column,
  // depends on B8 in the second, the order that one sweep by columns cannot settle.
  s.type("5").keys({"Enter", "Up", "Right"}).type("+A9*2").keys({"Enter", "Left"}).type("+B8+1");
  s.keys({"Enter", "F9"});
  s.run();
  EXPECT_EQ(trimmed(s.sheet().text(8, 1)), "10");
  EXPECT_EQ(trimmed(s.sheet().text(8, 0)), "11");
  // The sweep meets A8 while B8 still holds 10, so A8 stays at 10+1 = 11, and then B8 becomes 6*2
  // = 12. The message and RECALC must both be there, as A8 is out of date.
  s.keys({"Down"}).type("6").keys({"Enter", "F9"});
  s.run();
  EXPECT_EQ(trimmed(s.sheet().text(8, 1)), "12");
  EXPECT_EQ(trimmed(s.sheet().text(8, 0)), "11");
  EXPECT_TRUE(s.row(3).starts_with(" Not settled: press F9 again ")) << s.row(3);
  EXPECT_EQ(s.text(3, 50, 6), "RECALC");
  // B8 is already 12 when this sweep reaches A8, which becomes 13. Nothing is left unsettled, so
  // the six columns of RECALC must be blank again.
  s.keys({"F9"});
  s.run();
  EXPECT_EQ(trimmed(s.sheet().text(8, 0)), "13");
  EXPECT_EQ(s.text(3, 50, 6), "      ");
}

// Undo and redo as section 2 shows them: the copy taken back and given
// again, then the entry, then nothing left; each message as the help
// quotes it.
TEST(HelpExamples, UndoAndRedoOfTheKeysSection) {
  const std::string doc = helpDoc();
  for (const char* line : {" Example: type 5 in A0 (5, Enter), then / C Enter (the offered A0), B0,\r\n"
                           " Enter: B0 shows 5.00. Ctrl-Z: B0 is empty again and row 3 says\r\n"
                           " \" Undone: COPY A0 TO B0 \". Ctrl-Y: B0 shows 5.00, \" Redone: COPY A0 TO B0 \".\r\n"
                           " Ctrl-Z twice more: B0, then A0 are empty again (\" Undone: ENTRY A0 \"); one\r\n"
                           " Ctrl-Z more says \" Nothing to undo \".\r\n"}) {
    EXPECT_NE(doc.find(line), std::string::npos) << line;
  }
  Scenario s;
  // Screen row 5 shows sheet row 0, with A0 in the 11 columns from 3 and B0 in the 11 from 14. The
  // full width is compared, so a leftover digit in an emptied cell is noticed.
  auto shownB0 = [&] { return s.text(5, 14, 11); };
  auto row3Starts = [&](const std::string& message) { return s.row(3).substr(0, message.size()) == message; };
  // The script is run after every group of keys, which gives the checks in between a settled
  // screen while the undo history carries on in the same Scenario.
  auto type = [&](const std::vector<std::string>& keys) {
    press(s, keys);
    s.run();
  };
  type({"5", "Enter", "/", "C", "Enter", "B0", "Enter"});
  EXPECT_EQ(shownB0(), "      5.00 ");
  type({"Ctrl-Z"});
  EXPECT_EQ(shownB0(), std::string(11, ' '));
  EXPECT_TRUE(row3Starts(" Undone: COPY A0 TO B0 ")) << s.row(3);
  type({"Ctrl-Y"});
  EXPECT_EQ(shownB0(), "      5.00 ");
  EXPECT_TRUE(row3Starts(" Redone: COPY A0 TO B0 ")) << s.row(3);
  // Ctrl-Y has made the copy undoable again, so the first of the two takes back the copy and the
  // second the entry of A0. Row 3 keeps the message of the later one.
  type({"Ctrl-Z", "Ctrl-Z"});
  EXPECT_EQ(shownB0(), std::string(11, ' '));
  EXPECT_EQ(s.text(5, 3, 11), std::string(11, ' '));
  EXPECT_TRUE(row3Starts(" Undone: ENTRY A0 ")) << s.row(3);
  type({"Ctrl-Z"});
  EXPECT_TRUE(row3Starts(" Nothing to undo ")) << s.row(3);
}

TEST(HelpExamples, BlockCommandsAndRowKeysDoWhatTheHelpShows) {
  const std::vector<std::pair<const char*, const char*>> a0a1 = {{"A0", "5"}, {"A1", "+A0*2"}};
  // The examples are split into steps where F9 changes the result: a copied cell first carries its
  // source's value, so A2 with +A1*2 reads 10 and becomes 20 at F9, while the duplicated +A0*2
  // stays at 10. The refused Copy needs two rows from A75 on, one more than the sheet has.
  const BlockExample examples[] = {
      {"Copy",
       {"A0 holds 5 and A1 holds +A0*2.  / C  A1  A2  gives A2 the",
        "formula +A1*2; A2 shows 10.00 until F9 makes it 20.00."},
       a0a1, "A0",
       {{command({"/", "C"}, {"A1", "A2"}), {{"A2", "+A1*2", "10"}}},
        {{"F9"}, {{"A2", "+A1*2", "20"}}}}},
      {"Duplicate",
       {"the same A0 and A1.  / W D  A1  A2  gives A2 the formula", "+A0*2; A2 shows 10.00, after F9 too."},
       a0a1, "A0",
       {{command({"/", "W", "D"}, {"A1", "A2"}), {{"A2", "+A0*2", "10"}}},
        {{"F9"}, {{"A2", "+A0*2", "10"}}}}},
      {"Move",
       {"A0 holds 5, A1 holds +A0*2 and C0 holds +A1.  / M  A0..A1  B5",
        "puts 5 in B5 and +B5*2 in B6, empties A0 and A1, and C0 becomes +B6."},
       {{"A0", "5"}, {"A1", "+A0*2"}, {"C0", "+A1"}}, "A0",
       {{command({"/", "M"}, {"A0..A1", "B5"}),
         {{"B5", "", "5"}, {"B6", "+B5*2", "10"}, {"A0", "", ""}, {"A1", "", ""}, {"C0", "+B6", "10"}}}}},
      {"Translate",
       {"A0, B0 and C0 hold 1, 2 and 3, D0 holds +C0.  / W T  A0..C0  E5",
        "puts 1, 2 and 3 in E5, E6 and E7, and D0 becomes +E7."},
       {{"A0", "1"}, {"B0", "2"}, {"C0", "3"}, {"D0", "+C0"}}, "A0",
       {{command({"/", "W", "T"}, {"A0..C0", "E5"}),
         {{"E5", "", "1"}, {"E6", "", "2"}, {"E7", "", "3"}, {"D0", "+E7", "3"}, {"C0", "", ""}}}}},
      {"Erase",
       {"A0 holds 5 and A1 holds +A0*2.  / W E  A0  empties A0; A1",
        "still holds +A0*2, which at the next F9 meets an EMPTY CELL (section 19)",
        "and shows \"no calc\"."},
       a0a1, "A0",
       {{command({"/", "W", "E"}, {"A0"}), {{"A0", "", ""}, {"A1", "+A0*2", "10"}}},
        // During F9 an EMPTY CELL never leaves the cell its old value.
        {{"F9"}, {{"A1", "+A0*2", "no calc"}}}}},
      {"Copy to a range",
       {"B1 holds 2, B5 to B8 hold 10, 20, 30 and 40, and A5 holds",
        "+B5*$B$1.  / C  A5  A6..A8  shows \"COPY made 3 copies.\"; A8 holds",
        "+B8*$B$1, and F9 shows 20.00, 40.00, 60.00 and 80.00 in A5 to A8."},
       {{"B1", "2"}, {"B5", "10"}, {"B6", "20"}, {"B7", "30"}, {"B8", "40"}, {"A5", "+B5*$B$1"}}, "A5",
       {{command({"/", "C"}, {"A5", "A6..A8"}), {{"A6", "+B6*$B$1", "20"}, {"A8", "+B8*$B$1", "20"}},
         "COPY made 3 copies."},
        {{"x", "F9"},
         {{"A5", "+B5*$B$1", "20"}, {"A6", "+B6*$B$1", "40"}, {"A7", "+B7*$B$1", "60"}, {"A8", "+B8*$B$1", "80"}}}}},
      {"a refused Copy",
       {"A0 holds 5 and A1 holds +A0*2.  / C  A0..A1  A75  shows",
        "\"COPY would reach row 76: nothing was copied.\""},
       a0a1, "A0",
       {{command({"/", "C"}, {"A0..A1", "A75"}), {{"A75", "", ""}},
         "COPY would reach row 76: nothing was copied."}}},
      {"Shift-F2 and Shift-F3",
       {"A0 holds 5, A1 holds +A0*2 and A2 holds +A1*2. With the cursor",
        "on A1, Shift-F2 empties A1; A2 holds +A0*2 and A3 holds +A2*2, and F9",
        "shows 20.00 in A3. Shift-F3 on the empty A1 puts everything back."},
       {{"A0", "5"}, {"A1", "+A0*2"}, {"A2", "+A1*2"}}, "A1",
       {{{"Shift-F2"}, {{"A1", "", ""}, {"A2", "+A0*2", "10"}, {"A3", "+A2*2", "20"}}},
        {{"F9"}, {{"A3", "+A2*2", "20"}}},
        {{"Shift-F3"}, {{"A1", "+A0*2", "10"}, {"A2", "+A1*2", "20"}, {"A3", "", ""}}}}},
      {"Shift-F4 and Shift-F5",
       {"A0 holds 5 and B0 holds +A0*2. With the cursor on A0, Shift-F4",
        "puts 5 in B0 and +B0*2 in C0; Shift-F5 on A0 puts them back."},
       {{"A0", "5"}, {"B0", "+A0*2"}}, "A0",
       {{{"Shift-F4"}, {{"A0", "", ""}, {"B0", "", "5"}, {"C0", "+B0*2", "10"}}},
        {{"Shift-F5"}, {{"A0", "", "5"}, {"B0", "+A0*2", "10"}, {"C0", "", ""}}}}},
      {"the last-row warning",
       {"B74 holds 5. With the cursor on B70, Shift-F2 asks; any key", "then moves 5 to B75.",
        "\" Data in last ROW will be lost. Press any key to continue, Esc to abort.\""},
       {{"B74", "5"}}, "B70",
       {{{"Shift-F2"}, {{"B74", "", "5"}}, " Data in last ROW will be lost. Press any key to continue, Esc to abort."},
        {{"x"}, {{"B75", "", "5"}, {"B74", "", ""}}}}},
  };
  const std::string doc = helpDoc();
  for (const BlockExample& e : examples) {
    SCOPED_TRACE(e.what);
    for (const char* phrase : e.phrases) EXPECT_NE(doc.find(phrase), std::string::npos) << "not in HELP.DOC: " << phrase;
    // Each step runs from the start again: a script that runs out abandons
    // the command it stops in.
    for (std::size_t last = 0; last < e.steps.size(); ++last) {
      SCOPED_TRACE("step " + std::to_string(last + 1));
      Scenario s;
      // The starting cells are typed in like a user's entries, in the order listed. A formula that
      // should have a value before F9 must therefore come after the cells it uses.
      for (const auto& [cell, typed] : e.entries) {
        press(s, goTo(cell));
        s.type(typed).keys({"Enter"});
      }
      press(s, goTo(e.cursor));
      // Steps 0 to `last` are pressed as one script, and only the last one's expectations are
      // checked. For the last-row warning the first round ends with the question on the screen,
      // and the second repeats Shift-F2 and answers it with x.
      for (std::size_t i = 0; i <= last; ++i) press(s, e.steps[i].keys);
      s.run();
      const ExampleStep& step = e.steps[last];
      for (const CellAfter& after : step.cells) {
        SCOPED_TRACE(after.cell);
        const CellRef c = testing::cellNamed(after.cell);
        EXPECT_EQ(s.sheet().formula(c.row, c.col), after.formula);
        EXPECT_EQ(trimmed(s.sheet().text(c.row, c.col)), after.value);
      }
      // Only as many characters as the expected text has are compared, since the rest of row 3 may
      // hold other things.
      if (step.row3) {
        EXPECT_EQ(s.row(3).substr(0, std::string(step.row3).size()), step.row3);
      }
    }
  }
}

// Section 14: the printout and the formula listing of the worked example
// line for line, and the print file and its reading.
class PrintingExamples : public ::testing::Test {
 protected:
  // The examples save and print under bare names such as X.PRN, so the scratch directory is made
  // the current one before any program starts.
  void SetUp() override { std::filesystem::current_path(dir.path()); }
  // Starting again replaces the Scenario, which destroys the one before it: a reference from an
  // earlier start() must not be used afterwards. The files it wrote remain in `dir` for the next
  // program to read.
  Scenario& start() {
    Options options;
    options.printer = (dir / "paper.txt").string();
    options.drives = {{'C', dir.str()}};
    scenario = std::make_unique<Scenario>(options);
    return *scenario;
  }
  TempDir dir;
  // The order of the members matters. The guard exists before SetUp changes the directory, and, as
  // members are destroyed in reverse, it ends before `dir` does.
  CurrentDirectoryGuard cwd;
  std::unique_ptr<Scenario> scenario;
  const std::string doc = helpDoc();
};

TEST_F(PrintingExamples, GoAndFormulasPrintWhatTheHelpShows) {
  Scenario& s = start();
  // The cursor goes A0, A1 and then back up to B0, so the printed block has labels in column A and
  // the number and its formula in column B.
  s.type("Steam").keys({"Enter", "Down"}).type("Total").keys({"Enter", "Right", "Up"});
  s.type("1000.5").keys({"Enter", "Down"}).type("+B0*2").keys({"Enter"});
  s.keys({"/", "P", "R", "Backspace", "Backspace"}).type("A0..B1").keys({"Enter", "T"}).type("Unit 2");
  s.keys({"Enter", "G", "/", "P", "F"});
  s.run();
  const std::vector<std::string> paper = crLfLines(dir.read("paper.txt"));
  ASSERT_EQ(paper.size(), 10u);
  EXPECT_NE(doc.find(shownInHelp(paper, 0, 3)), std::string::npos) << shownInHelp(paper, 0, 3);
  // The listing after its own title and empty line.
  EXPECT_NE(doc.find(shownInHelp(paper, 6, 9)), std::string::npos) << shownInHelp(paper, 6, 9);
  EXPECT_NE(doc.find("Range A0..B1, Title Unit 2 and Go print:"), std::string::npos);
}

TEST_F(PrintingExamples, ThePrintFileLineAndItsReading) {
  Scenario& s = start();
  s.type("12").keys({"Enter", "Right"}).type("Total").keys({"Enter", "/", "F", "S"}).type("X.PRN").keys({"Enter"});
  s.run();
  const std::vector<std::string> file = crLfLines(dir.read("X.PRN"));
  ASSERT_EQ(file.size(), 2u);
  // The sentence ends with CR LF and shownInHelp begins with one, so the help must have an empty
  // line between the sentence and the line of the file.
  EXPECT_NE(doc.find("A0 = 12 and B0 = Total saved as X.PRN holds the line\r\n" + shownInHelp(file, 0, 0)),
            std::string::npos);

  // The text is not in quotes, so the blank separates it as the comma does: New, York and 5 land
  // in three neighbouring cells of row 0.
  dir.write("NY.PRN", "New York,5\r\n");
  Scenario& read = start();
  // The pattern has to be set before the keys are run, so that the Retrieve command deals with
  // print files.
  read.program.files.fileListPattern = "*.PRN";
  read.keys({"/", "F", "R", "Enter"}).type("NY.PRN").keys({"Enter"});
  read.run();
  EXPECT_EQ(trimmed(read.sheet().text(0, 0)), "New");
  EXPECT_EQ(trimmed(read.sheet().text(0, 1)), "York");
  EXPECT_EQ(trimmed(read.sheet().text(0, 2)), "5");
  EXPECT_NE(doc.find("The line New York,5 read at A0 gives New in\r\n A0, York in B0 and 5 in C0."),
            std::string::npos);

  // A quote the writer did not double, and the used area after commas.
  EXPECT_NE(doc.find("the line \"Bucket 33.5\"\",5, read at A0 gives Bucket 33.5\",5, in A0, and\r\n"
                     " the rows below keep their places"),
            std::string::npos);
  EXPECT_NE(doc.find("1,2,3,4,5,6,7,8, read at A0 reaches column I"), std::string::npos);
  // In the first line the doubled quote stands for one quote and does not end the text, so ,5,
  // stays part of A0. The second line still starts afresh in row 1. The third has eight numbers in
  // A to H, and its last comma carries the used area on to I.
  dir.write("Q.PRN", "\"Bucket 33.5\"\",5,\r\n\"Next\",6,\r\n1,2,3,4,5,6,7,8,\r\n\x1a\r\n");
  Scenario& quoted = start();
  quoted.program.files.fileListPattern = "*.PRN";
  quoted.keys({"/", "F", "R", "Enter"}).type("Q.PRN").keys({"Enter"});
  quoted.run();
  EXPECT_EQ(trimmed(quoted.sheet().text(0, 0)), "Bucket 33.5\",5,");
  EXPECT_EQ(trimmed(quoted.sheet().text(1, 0)), "Next");
  EXPECT_EQ(trimmed(quoted.sheet().text(1, 1)), "6");
  // Columns count from 0, so 8 is I, one past the last number.
  EXPECT_EQ(quoted.sheet().usedLastCol, 8);
}

// ---- Section 12: the files' example, typed and saved as the help gives it
// (the workbook's cells are read back by tests/files/xlsx_read_back.py).
TEST_F(PrintingExamples, TheFilesExampleSavesWhatTheHelpShows) {
  Scenario& s = start();
  // The steam formula goes into A1 last, when B0 already holds its pressure. F9 then computes B1
  // as 1000.5*2 = 2001 and A1 as H@PT(1000.5,900) before the sheet is saved.
  s.type("Steam").keys({"Enter", "Right"}).type("1000.5").keys({"Enter", "Down"}).type("+B0*2");
  s.keys({"Enter", "Left"}).type("+H@PT(B0,900)").keys({"Enter", "F9"});
  s.keys({"/", "F", "S"}).type("X.CSV").keys({"Enter"});
  // Five Backspaces, as many as X.CSV has characters, clear the name of the save just made before
  // the new one is typed.
  s.keys({"/", "F", "S", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace"}).type("X.WK1");
  s.keys({"Enter"});
  s.run();
  EXPECT_NE(doc.find("after F9 B1 shows 2,001.00 and\r\n A1 1,448.07."), std::string::npos);
  EXPECT_EQ(trimmed(s.sheet().text(1, 1)), "2001");
  EXPECT_EQ(trimmed(s.sheet().text(1, 0)), "1448.069");
  const std::vector<std::string> csv = crLfLines(dir.read("X.CSV"));
  ASSERT_EQ(csv.size(), 2u);
  // Here the sentence ends with CR LF and substr(2) drops the one that begins the block, so the
  // two lines must follow the sentence directly, with no empty line between.
  EXPECT_NE(doc.find("Saved as X.CSV the sheet is the two lines\r\n" + shownInHelp(csv, 0, 1).substr(2)),
            std::string::npos)
      << shownInHelp(csv, 0, 1);
  // X.WK1: the label "Steam right-aligned, then three numbers in the comma
  // format with 2 decimals (0x42).
  const std::string wk1 = dir.read("X.WK1");
  // The length is given because the pattern contains zero bytes: from the literal alone the string
  // would end at the first of them. The 12 bytes are one, four zeros, the quote, five letters and
  // the closing zero.
  EXPECT_NE(wk1.find(std::string("\x7F\0\0\0\0\"Steam\0", 12)), std::string::npos);
  std::size_t commaNumbers = 0;
  // Searching on from one byte past each match ends the loop once no pattern is left. The three
  // matches stand for B0, B1 and A1.
  for (std::size_t at = 0; (at = wk1.find(std::string("\x0E\0\x0D\0\x42", 5), at)) != std::string::npos; ++at)
    ++commaNumbers;
  EXPECT_EQ(commaNumbers, 3u);
  EXPECT_NE(doc.find("Saved as X.WK1, A0 is the label\r\n \"Steam, right-aligned, and the three numbers have 2 "
                     "decimals and commas."),
            std::string::npos);
}

// ---- Section 16: the curve fit's example, typed as the help gives it

TEST(HelpExamples, CurveFitOfTheDataSection) {
  const std::string doc = helpDoc();
  const std::vector<const char*> load = {"100", "150", "200", "250", "300"};
  const std::vector<const char*> heatRate = {"9800", "9350", "9100", "9020", "9080"};
  EXPECT_NE(doc.find("A1..A5 hold 100,\r\n 150, 200, 250 and 300 (MW), B1..B5 hold 9800, 9350, 9100, 9020 and 9080"),
            std::string::npos);

  // The keys of the example's line, a range answer after the offered A0.
  const std::vector<std::string> fitKeys = {"/", "D", "X", "Backspace", "Backspace", "A1..A5", "Enter",
                                            "Y", "Backspace", "Backspace", "B1..B5", "Enter",
                                            "T", "P", "D", "2", "Enter", "C", "D"};
  EXPECT_NE(doc.find("/ D  X A1..A5  Y B1..B5  T P  D 2  C D   shows the report"), std::string::npos);
  // This program's script ends with the report on the screen, where its lines can be read. A
  // second Scenario is needed for the rest, because a script that runs out abandons the command it
  // stops in.
  Scenario report;
  for (std::size_t i = 0; i < load.size(); ++i) {
    report.sheet().text(static_cast<int>(i) + 1, 0) = padCellText(load[i]);
    report.sheet().text(static_cast<int>(i) + 1, 1) = padCellText(heatRate[i]);
  }
  for (const std::string& key : fitKeys) report.keys({key});
  report.run();
  // The report's coefficient lines and correlation, five columns in.
  for (int row : {6, 7, 8, 11}) {
    SCOPED_TRACE(row);
    // Rows 6 to 8 hold the three coefficients of a degree 2 fit and row 11 the correlation. The
    // line ends around the text make the help show the complete line, not just a piece of it.
    std::string line = report.platform.pageRow(2, row);
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_NE(doc.find("\r\n     " + line + "\r\n"), std::string::npos) << line;
  }

  Scenario s;
  for (std::size_t i = 0; i < load.size(); ++i) {
    s.sheet().text(static_cast<int>(i) + 1, 0) = padCellText(load[i]);
    s.sheet().text(static_cast<int>(i) + 1, 1) = padCellText(heatRate[i]);
  }
  for (const std::string& key : fitKeys) s.keys({key});
  // The x leaves the report, then the coefficients are written into D1..D3. After the two Esc the
  // cursor is still on A0, so Down and Right twice lead to C1.
  s.keys({"x", "C", "C", "Backspace", "Backspace", "D1..D3", "Enter", "Esc", "Esc", "Down", "Right", "Right"});
  // Both ways must agree at 225: 11168 - 17.14*225 + .034*50625 is 11168 - 3856.5 + 1721.25 =
  // 9032.75. C1 gets it from the fit and C2 from the coefficients written into the sheet.
  s.type("+@CURVE(225)").keys({"Enter", "Down"}).type("+D1+D2*225+D3*225*225").keys({"Enter"});
  s.run();
  EXPECT_NE(doc.find("C C D1..D3   writes 11168, -17.14 and .034 into D1..D3."), std::string::npos);
  EXPECT_EQ(trimmed(s.sheet().text(1, 3)), "11168");
  EXPECT_EQ(trimmed(s.sheet().text(2, 3)), "-17.14");
  EXPECT_EQ(trimmed(s.sheet().text(3, 3)), ".034");
  EXPECT_NE(doc.find("+@CURVE(225) in C1 gives 9032.75"), std::string::npos);
  EXPECT_EQ(trimmed(s.sheet().text(1, 2)), "9032.75");
  EXPECT_NE(doc.find("+D1+D2*225+D3*225*225 in C2 gives the same"), std::string::npos);
  EXPECT_EQ(trimmed(s.sheet().text(2, 2)), "9032.75");

  // The report's correlation against the usual one, from the fit's values.
  EXPECT_NE(doc.find("c = .9995663 gives the usual r^2 = 2 - 1/c^2 = .99913, r = .99957."), std::string::npos);
  const FitState& fit = s.program.fit;
  double mean = 0, st = 0, sr = 0;
  // The divisor is the number of points and must change with the data. Here the sum 46350 gives a
  // mean of 9270.
  for (const char* y : heatRate) mean += std::stod(y) / 5;
  for (std::size_t i = 0; i < heatRate.size(); ++i) {
    st += std::pow(std::stod(heatRate[i]) - mean, 2);
    // st gathers the squares about the mean, 414800, and sr those of the measured against the
    // fitted values, about 360. The report's c is sqrt(st/(st+sr)) = .9995663, while the usual r^2
    // is 1 - sr/st = .99913. As 1/c^2 is 1 + sr/st, 2 - 1/c^2 turns the one into the other.
    sr += std::pow(double(fit.fitYCal[i]) - std::stod(heatRate[i]), 2);
  }
  EXPECT_EQ(trimmed(numberText(static_cast<float>(std::sqrt(st / (st + sr))))), ".9995663");
  const double c = fit.fitCorrelation;
  EXPECT_NEAR(2 - 1 / (c * c), 1 - sr / st, 1e-6);
  EXPECT_NEAR(1 - sr / st, 0.99913, 0.000005);
  EXPECT_NEAR(std::sqrt(1 - sr / st), 0.99957, 0.000005);
}

// Section 16's refusal: a peak on X far from zero, and the same points with
// X measured from the middle.
TEST(HelpExamples, TheFitSingleCoefficientsCannotCarry) {
  const std::string doc = helpDoc();
  EXPECT_NE(doc.find(" Example: X 1000, 1010, ... 1100 in A1..A11 and the peak 3.846, 5.882, 10,\r\n"
                     " 20, 50, 100, 50, 20, 10, 5.882, 3.846 in B1..B11: degree 4 is refused.\r\n"
                     " With X measured from the middle, -50, -40, ... 50 in A1..A11, the same\r\n"
                     " degree is made, with the correlation coefficient .8991584."),
            std::string::npos);
  const std::vector<const char*> peak = {"3.846", "5.882", "10", "20", "50", "100", "50", "20", "10", "5.882", "3.846"};
  for (int first : {1000, -50}) {
    SCOPED_TRACE(first);
    Scenario s;
    for (int i = 0; i < 11; ++i) {
      // The step is 10 from either start, 1000 to 1100 or -50 to 50, so the peak of 100 at i = 5
      // lies at X 1050 or at X 0. Only the origin of X differs between the two rounds.
      s.sheet().text(i + 1, 0) = padCellText(std::to_string(first + 10 * i));
      s.sheet().text(i + 1, 1) = padCellText(peak[static_cast<std::size_t>(i)]);
    }
    s.keys({"/", "D", "X", "Backspace", "Backspace", "A1..A11", "Enter", "Y", "Backspace", "Backspace", "B1..B11",
            "Enter", "T", "P", "D", "4", "Enter", "C", "D"});
    s.run();
    if (first == 1000) {
      // A refusal must leave no current fit behind, as well as showing its message.
      EXPECT_FALSE(s.program.fit.fitCurrent);
      EXPECT_EQ(trimmed(s.platform.pageRow(2, 1)),
                "Too ill-conditioned: the coefficients cannot be given to single precision.");
    } else {
      // Asserted, because the correlation read next means something only when a fit has been made.
      ASSERT_TRUE(s.program.fit.fitCurrent);
      EXPECT_EQ(trimmed(numberText(s.program.fit.fitCorrelation)), ".8991584");
    }
  }
}

// ---- Section 12: the file format, and a sheet that keeps its settings

class FileExamples : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::current_path(dir.path()); }
  // A program started in the scratch directory, as a new run.
  Scenario& start() {
    Options options;
    options.drives = {{'C', dir.str()}};
    // Earlier runs are kept, so their references stay valid when a new one starts: a growing
    // vector moves the pointers, not the Scenarios they own.
    runs.push_back(std::make_unique<Scenario>(options));
    return *runs.back();
  }
  // The file's lines as HELP.DOC shows them: three columns in, without
  // trailing blanks.
  std::string shown(const std::string& file) const { return shownInHelp(crLfLines(file), 0, 1000); }
  static std::vector<std::string> answer(const std::string& cells) {
    return {"Backspace", "Backspace", "Backspace", cells, "Enter"};
  }

  TempDir dir;
  CurrentDirectoryGuard cwd;
  std::vector<std::unique_ptr<Scenario>> runs;
  const std::string doc = helpDoc();
};

TEST_F(FileExamples, ASheetWithoutSettingsIsWrittenAsTheHelpShows) {
  Scenario& s = start();
  press(s, goTo("A1"));
  // Home brings the cursor back to A0 before the save because its position is part of what the
  // example says about the file.
  s.type("100").keys({"Enter", "Right"}).type("+A1*2").keys({"Enter", "Home", "/", "F", "S"}).type("PUMP");
  s.keys({"Enter"});
  s.run();
  const std::string file = dir.read("PUMP.TG1");
  EXPECT_NE(doc.find("100 in A1 and +A1*2 in B1, the cursor on A0,\r\n saved as PUMP.TG1:" + shown(file)),
            std::string::npos)
      << shown(file);
  // Nothing follows the end line of a sheet whose settings are a new sheet's.
  EXPECT_TRUE(file.ends_with("\r\n-10           ,-10 \r\n")) << file;
}

// Graphs A and B, a fit and the natural order saved with HEAT.TG1: a new run
// that retrieves it shows the same chart and gives the same @CURVE values
// without a key of the Data or Graph menus, and so does the batch run.
// Section 12's recovery file: a program of PLANT.TG1 killed after a change
// of 03-01-2027 14:05; the next start's question, and N's new name for the
// file, as the help quotes them.
TEST_F(FileExamples, TheRecoveryQuestionAndTheFileKeptAside) {
  Sheet left;
  // The sheet is cleared before the label is put in, so that the recovery file holds this one cell
  // and nothing undefined.
  clearSheet(left);
  left.text(0, 0) = "     Steam";
  testing::SettingsRecords none;
  const std::string state = (dir / "state" / "thermogrid").string();
  // The file has to be in place before a program starts, since the start is what finds it. Its
  // record names C:\PLANT.TG1 and the time of the change, and from these comes the name that N
  // gives: year, month, day, hour and minute, with the seconds dropped.
  dir.write("state/thermogrid/recovery-999999991.TG1",
            formatRecoveryFile(left, {}, none.settings, {"C:\\PLANT.TG1", {2027, 3, 1, 14, 5, 9}}));
  Options options;
  options.recovery = true;
  options.recoveryDirectory = state;
  Scenario asked(options);
  // No key is given here, so the question is left unanswered on the screen and the recovery file
  // stays for the second program below.
  asked.start();
  std::string question = asked.text(20, 3, 76);
  question.erase(question.find_last_not_of(' ') + 1);
  EXPECT_NE(doc.find(" banner's key:\r\n  " + question + "\r\n"), std::string::npos) << question;
  Scenario no(options);
  // The answer must be in the script before start(), because the question is asked while the
  // program is starting.
  no.keys({"N"});
  no.start();
  EXPECT_TRUE(dir.exists("state/thermogrid/PLANT-2027-03-01-1405.TG1"));
  EXPECT_NE(doc.find("PLANT-2027-03-01-1405.TG1, and says where"), std::string::npos);
}

TEST_F(FileExamples, ASheetKeepsItsGraphsFitAndOrder) {
  Scenario& s = start();
  const std::vector<const char*> load = {"100", "150", "200", "250", "300"};
  const std::vector<const char*> heatRate = {"9800", "9350", "9100", "9020", "9080"};
  for (std::size_t i = 0; i < load.size(); ++i) {
    s.sheet().text(static_cast<int>(i) + 1, 0) = padCellText(load[i]);
    s.sheet().text(static_cast<int>(i) + 1, 1) = padCellText(heatRate[i]);
  }
  std::vector<std::vector<std::string>> parts = {
      {"/", "D", "X"}, answer("A1..A5"), {"Y"}, answer("B1..B5"), {"T", "P", "D", "2", "Enter", "C", "D", "x", "Q",
      "Esc"},
      goTo("C1"),
  };
  for (const auto& part : parts) press(s, part);
  // C1..C5 get the fit's value for the X beside them. The fit must have been made by then, as
  // @CURVE without one is refused; graph B then uses these cells as its Y.
  for (int row = 1; row <= 5; ++row) s.type("+@CURVE(A" + std::to_string(row) + ")").keys({"Enter", "Down"});
  parts = {{"/", "G", "A", "X"}, answer("A1..A5"), {"Y"}, answer("B1..B5"), {"S", "Q", "B", "X"}, answer("A1..A5"),
           {"Y"}, answer("C1..C5"), {"L", "Q", "Q", "/", "W", "R", "N", "Esc", "Esc", "F9", "/", "F", "S"}};
  for (const auto& part : parts) press(s, part);
  s.type("HEAT").keys({"Enter", "/", "G", "V"});
  s.run();
  ASSERT_TRUE(s.platform.lastGraphics());
  // A copy of the pixels is taken, to be compared later with the chart that the second run draws.
  const PixelPlane chart = s.platform.lastGraphics()->pixels();
  std::vector<std::string> curve;
  for (int row = 1; row <= 5; ++row) curve.push_back(trimmed(s.sheet().text(row, 2)));
  const std::string file = dir.read("HEAT.TG1");
  // 21 is the length of the end line with its CR LF, so the section starts with the first byte
  // after it. Both have to change together.
  const std::string section = file.substr(file.find("-10           ,-10 \r\n") + 21);
  EXPECT_NE(doc.find("HEAT.TG1 ends, after its end line, with" + shown(section)), std::string::npos)
      << shown(section);
  for (const std::string& value : curve) EXPECT_NE(doc.find(value), std::string::npos) << value;

  // A new run: retrieve, view the graphs, F9.
  Scenario& again = start();
  // The fit, the graphs and the order can come from nowhere but the file here. The view is opened
  // before F9, so the chart is compared as retrieved, and F9 then makes @CURVE compute again.
  again.keys({"/", "F", "R", "Enter"}).type("HEAT.TG1").keys({"Enter", "/", "G", "V", "x", "Q", "F9"});
  again.run();
  ASSERT_TRUE(again.platform.lastGraphics());
  EXPECT_EQ(again.platform.lastGraphics()->pixels(), chart) << "the same chart";
  for (int row = 1; row <= 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(trimmed(again.sheet().text(row, 2)), curve[static_cast<std::size_t>(row - 1)]);
  }
  // The natural order chosen with / W R N before the save reads back as 3.
  EXPECT_EQ(again.sheet().recalcOrder, 3);
  EXPECT_EQ(again.row(1).find("Not all data defined"), std::string::npos);

  // The bare file name works because the scratch directory is current. The program under test is
  // not started as a process: the arguments go through the same parser, and runBatch writes into
  // string streams.
  const std::vector<std::string_view> args = {"--recalc", "HEAT.TG1", "--csv", "C1..C5"};
  const CommandLine line = parseCommandLine(args);
  FileService files(std::make_unique<PosixFileSystem>(), FileService::DriveMap{});
  std::ostringstream out, err;
  EXPECT_EQ(runBatch(line.batch, files, out, err), kBatchSucceeded) << err.str();
  std::string csv;
  // A range of one column gives one value to a line, so the expected output is the texts of
  // C1..C5, each ended by CR LF.
  for (const std::string& value : curve) csv += value + "\r\n";
  EXPECT_EQ(out.str(), csv);
  EXPECT_NE(doc.find("thermogrid --recalc HEAT.TG1 --csv C1..C5"), std::string::npos);
}

// The steam formulation saved with NEAR.TG1: the file's section holds it,
// a new run that retrieves it computes on IF97 again, and so does the batch
// run unless --steam 1969 is given.
TEST_F(FileExamples, ASheetKeepsItsSteamFormulation) {
  Scenario& s = start();
  // The formula is typed before the formulation is changed, so F9 has to compute it again on IF97
  // before the save. The value proves the change: 944.1442, against 877.2202 with the 1969
  // equation.
  s.type("+H@PT(3203.6,705.4)").keys({"Enter", "/", "W", "S", "I", "Esc", "Esc", "F9", "/", "F", "S"});
  s.type("NEAR").keys({"Enter"});
  s.run();
  EXPECT_EQ(trimmed(s.sheet().text(0, 0)), "944.1442");
  EXPECT_NE(doc.find("(A0 shows 944.1442), saved as NEAR.TG1"), std::string::npos);
  const std::string file = dir.read("NEAR.TG1");
  const std::string section = file.substr(file.find("-10           ,-10 \r\n") + 21);
  EXPECT_NE(doc.find("NEAR.TG1\r\n ends, after its end line, with" + shown(section)), std::string::npos)
      << shown(section);

  Scenario& again = start();
  again.keys({"/", "F", "R", "Enter"}).type("NEAR.TG1").keys({"Enter", "F9"});
  again.run();
  EXPECT_EQ(again.row(3).substr(67, 4), "IF97");
  // F9 has been pressed since the retrieval, so this value was computed afresh and is not merely
  // the text read from the file.
  EXPECT_EQ(trimmed(again.sheet().text(0, 0)), "944.1442");
  EXPECT_NE(doc.find("Retrieve NEAR.TG1 shows IF97 on row 3 and F9 gives\r\n 944.1442 again"), std::string::npos);

  // The null pointer stands for a call without --steam, where the file decides. The second round
  // uses the same file, so the option must win over the saved formulation.
  for (const auto& [steam, value] : {std::pair<const char*, const char*>{nullptr, "944.1442"}, {"1969", "877.2202"}}) {
    SCOPED_TRACE(steam ? steam : "the sheet's own");
    std::vector<std::string_view> args = {"--recalc", "NEAR.TG1", "--csv", "A0"};
    if (steam) args.insert(args.end(), {"--steam", steam});
    const CommandLine line = parseCommandLine(args);
    FileService files(std::make_unique<PosixFileSystem>(), FileService::DriveMap{});
    std::ostringstream out, err;
    EXPECT_EQ(runBatch(line.batch, files, out, err), kBatchSucceeded) << err.str();
    EXPECT_EQ(out.str(), std::string(value) + "\r\n");
  }
  EXPECT_NE(doc.find("thermogrid --recalc NEAR.TG1 --csv A0, and with\r\n --steam 1969 it gives the 1969 equation's "
                     "877.2202."),
            std::string::npos);
}

// ---- Section 15: the graphs' worked example, the note and the refusals

class GraphExamples : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::current_path(dir.path()); }
  // The example's cells typed in, then `keys`.
  void start(const std::vector<std::string>& keys) {
    // Down after each Enter fills A0 to A5, and goTo then sets the cursor to the top of column B.
    // It ends on A0, so the range prompts offer that name, which `answer` erases with two
    // Backspaces.
    for (const char* x : {"0", "10", "20", "30", "40", "50"}) s.type(x).keys({"Enter", "Down"});
    press(s, goTo("B0"));
    for (const char* y : {"0", "5", "20", "15", "40", "50"}) s.type(y).keys({"Enter", "Down"});
    press(s, goTo("A0"));
    press(s, keys);
    s.run();
  }
  // `length` characters of the chart's text row; "~" where none stands.
  std::string chartText(int row, int col, int length) const {
    // The marker lets a test see where text ends: a trailing "~" in an expected string says that
    // no character was drawn there, whereas a drawn blank would come back as a blank.
    std::string text;
    for (int c = col; c < col + length; ++c)
      text += static_cast<char>(s.platform.lastGraphics()->textAt(row, c).value_or('~'));
    return text;
  }
  // A range prompt's answer after the offered A0.
  static std::vector<std::string> answer(const std::string& cells) { return {"Backspace", "Backspace", cells, "Enter"}; }

  TempDir dir;
  CurrentDirectoryGuard cwd;
  Scenario s;
  const std::string doc = helpDoc();
};

TEST_F(GraphExamples, TheExampleChartAndItsPicture) {
  for (const char* phrase :
       {"A0..A5 hold 0, 10, 20, 30, 40, 50 and B0..B5 hold 0, 5, 20, 15,\r\n 40, 50.  / G A  X A0..A5  Y B0..B5  V",
        "the labels read 0.00 to 5.00,\r\n with \"X-scale Times 10E  1\" and \"Y-scale Times 10E  1\". P keeps the chart\r\n"
        " as GRAPH1.PNG"}) {
    EXPECT_NE(doc.find(phrase), std::string::npos) << "not in HELP.DOC: " << phrase;
  }
  // The keys are joined into one script because the chart is up only while the view lasts. P has
  // to follow V, as it keeps the chart being shown.
  std::vector<std::string> keys = {"/", "G", "A", "X"};
  for (const auto& part : {answer("A0..A5"), std::vector<std::string>{"Y"}, answer("B0..B5"),
                           std::vector<std::string>{"V", "P"}})
    keys.insert(keys.end(), part.begin(), part.end());
  start(keys);
  ASSERT_TRUE(s.platform.lastGraphics());
  // The axes run to 50 but are labelled in units of 10E 1, so their ends read 0.00 and 5.00. The
  // two scale lines checked below carry the factor.
  EXPECT_EQ(chartText(23, 6, 5), " 0.00");
  EXPECT_EQ(chartText(23, 76, 5), " 5.00");
  EXPECT_EQ(chartText(21, 4, 5), " 0.00");
  EXPECT_EQ(chartText(1, 4, 5), " 5.00");
  EXPECT_EQ(chartText(1, 60, 20), "X-scale Times 10E  1");
  EXPECT_EQ(chartText(2, 60, 20), "Y-scale Times 10E  1");
  // The rectangle's top left corner at the point (10, 5), pixel (177, 150).
  EXPECT_TRUE(s.platform.lastGraphics()->pixel(173, 148));
  EXPECT_TRUE(dir.exists("GRAPH1.PNG"));
  EXPECT_EQ(chartText(24, 10, 18), "Kept as GRAPH1.PNG");
}

TEST_F(GraphExamples, TheNoteOnUnequalRanges) {
  EXPECT_NE(doc.find("\"Pairs drawn (X, Y unequal): A 5\""), std::string::npos);
  std::vector<std::string> keys = {"/", "G", "A", "X"};
  for (const auto& part : {answer("A0..A5"), std::vector<std::string>{"Y"}, answer("B0..B4"),
                           std::vector<std::string>{"V"}})
    keys.insert(keys.end(), part.begin(), part.end());
  start(keys);
  ASSERT_TRUE(s.platform.lastGraphics());
  // The note has 31 characters and 32 are read. The closing "~" shows that it ends there, with no
  // part for a graph B.
  EXPECT_EQ(chartText(24, 10, 32), "Pairs drawn (X, Y unequal): A 5~");
}

TEST_F(GraphExamples, TheRefusalsTheHelpQuotes) {
  const struct {
    const char* message;  // as HELP.DOC quotes it
    std::vector<std::string> keys;
  } cases[] = {
      {"\" X cells refused (one cell, and a graph needs two or more); graph A\r\n   unchanged \"",
       {"/", "G", "A", "X", "Backspace", "Backspace", "A1", "Enter"}},
      {"\" No graph is defined (none has Y cells): nothing drawn \"", {"/", "G", "V"}},
      {"\" Graph A has no X cells: nothing drawn \"", {"/", "G", "A", "Y", "Backspace", "Backspace", "B0..B5", "Enter", "V"}},
      {"\" All X values are equal: nothing drawn \"",
       {"/", "G", "A", "X", "Backspace", "Backspace", "C0..C5", "Enter", "Y", "Backspace", "Backspace", "B0..B5",
        "Enter", "V"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_NE(doc.find(c.message), std::string::npos) << "not in HELP.DOC";
    // A new program with an empty sheet is used, not the fixture's own. The empty cells C0..C5 are
    // what makes all X values equal in the last case.
    Scenario run;
    press(run, c.keys);
    run.run();
    std::string shown = c.message;
    // Dropping two characters from the length removes both quotes but keeps the blanks inside
    // them, which are part of the message on row 3.
    shown = shown.substr(1, shown.size() - 2);  // without the quotes
    // Where the help breaks a message over two lines, the CR LF and the three blanks of indent,
    // five characters, become the one blank that the program shows.
    if (const auto wrap = shown.find("\r\n   "); wrap != std::string::npos) shown.replace(wrap, 5, " ");
    EXPECT_EQ(run.row(3).substr(0, shown.size()), shown);
  }
}

// The File section's examples of Lotus-File and of a drive's root, as the
// program works them out.
TEST(HelpExamples, LotusFileAndTheDrivesRootOfTheFilesSection) {
  // The help's lines joined, each run of blanks and line ends one blank.
  const std::string text = std::regex_replace(helpDoc(), std::regex("\\s+"), " ");
  std::smatch lotus;
  ASSERT_TRUE(std::regex_search(text, lotus, std::regex(R"(Lotus-File on (\S+) writes (\S+), and a name without extension, such as (\w+), gets \.WK1 added)")));
  // The names are taken out of the help and not repeated here, so changing the example in the help
  // changes what is tested. The bare name must come back with .WK1 added.
  EXPECT_EQ(lotusSaveName(lotus[1]), lotus[2].str());
  EXPECT_EQ(lotusSaveName(lotus[3]), lotus[3].str() + ".WK1");

  std::smatch root;
  ASSERT_TRUE(std::regex_search(text, root, std::regex(R"(--drive A=DIR the name (\S+) is (\S+) in DIR)")));
  TempDir dir;
  std::filesystem::create_directory(dir / "a");
  FileService files(std::make_unique<PosixFileSystem>(), {{'A', (dir / "a").string()}});
  // What is written under the first name must be readable under the second, which shows that both
  // reach the same file. The check of `dir` then makes sure that nothing was put beside the
  // drive's directory.
  files.replaceFile(root[1], "saved");
  EXPECT_EQ(files.readFile(root[2]), "saved");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"a"});
}

// Section 15's h-s chart: the reheat unit's expansion lines typed in as
// the example says, M and P in the view; and the sheet and picture of
// README (docs/), made by scripts/make-doc-pictures.sh, are of the same
// example.
const std::vector<std::pair<const char*, const char*>> kReheatCells = {
    {"B1", "+V@PT(2400,1000)"},
    {"B2", "+@GE_HPS1(1,3000000,2400,1000,3000000,B1,600,40,6,0)"},
    {"B3", "+@ELEP(2400,1000,600,B2)"},
    {"B7", "+2700000*V@PT(540,1000)"},
    {"B8", "+H@PT(540,1000)"},
    {"B9", "+S@PT(540,1000)"},
    {"B10", "+@GE_RHS(1,B7,540,B8,B9,3600)"},
    {"B11", "+@ELEP(540,1000,.736731,B10)"},
    {"B12", "+S@PH(.736731,B11)"},
    {"D1", "+S@PT(2400,1000)"}, {"E1", "+H@PT(2400,1000)"}, {"D2", "+S@PH(600,B3)"}, {"E2", "+B3"},
    {"E0", "HP expansion"},     {"G0", "reheat expansion"},
    {"F1", "540"},  {"F2", "175"}, {"F3", "50"}, {"F4", "10"}, {"F5", "2"}, {"F6", ".736731"},
    {"G1", "+B8"},  {"H1", "+B9"},
    {"G2", "+@GE_RHELH(F2,B8,B9,B11,B12)"}, {"H2", "+S@PH(F2,G2)"},
    {"G3", "+@GE_RHELH(F3,B8,B9,B11,B12)"}, {"H3", "+S@PH(F3,G3)"},
    {"G4", "+@GE_RHELH(F4,B8,B9,B11,B12)"}, {"H4", "+S@PH(F4,G4)"},
    {"G5", "+@GE_RHELH(F5,B8,B9,B11,B12)"}, {"H5", "+S@PH(F5,G5)"},
    {"G6", "+B11"}, {"H6", "+B12"},
};

TEST(HelpExamples, TheHsChartOfTheReheatUnit) {
  const std::string doc = helpDoc();
  for (const char* phrase :
       {"D1 holds +S@PT(2400,1000) and E1 +H@PT(2400,1000),\r\n the throttle; D2 +S@PH(600,B3) and E2 +B3",
        "G2 +@GE_RHELH(F2,B8,B9,B11,B12) and\r\n H2 +S@PH(F2,G2), G3..G5 and H3..H5 the same for F3..F5; G6 +B11 and H6\r\n +B12",
        " / G T  h-s chart: entropy, BTU/lb-F  Enthalpy, BTU/lb  then\r\n A  X D1..D2  Y E1..E2  Q  B  X H1..H6  Y G1..G6  V",
        "through 1384.304 at 175 psia to\r\n 996.7773", "isobars from 0.5 to 5000 psia",
        "\"REHEAT.TG1: graphs A\r\n and B on the h-s chart\"",
        "\"A: HP expansion\", \"B: reheat expansion\", \"saturation line\" and\r\n \"isobars, psia (1969 steam equation)\""}) {
    EXPECT_NE(doc.find(phrase), std::string::npos) << "not in HELP.DOC: " << phrase;
  }
  TempDir dir;
  CurrentDirectoryGuard cwd;
  std::filesystem::current_path(dir.path());
  Scenario s;
  // Cell names are typed, not pressed: F1 and F2 are keys too.
  for (const auto& [cell, text] : kReheatCells) {
    s.keys({"F5", "Backspace", "Backspace", "Backspace"}).type(cell).keys({"Enter"});
    s.type(text).keys({"Enter"});
  }
  const auto answer = [](const char* cells) { return std::vector<std::string>{"Backspace", "Backspace", "Backspace", cells, "Enter"}; };
  // The two titles go in through press as well. That works because neither is the name of a key.
  std::vector<std::string> keys = {"/", "G", "T", "h-s chart: entropy, BTU/lb-F", "Enter", "Enthalpy, BTU/lb", "Enter"};
  for (const auto& part : {std::vector<std::string>{"A", "X"}, answer("D1..D2"), std::vector<std::string>{"Y"},
                           answer("E1..E2"), std::vector<std::string>{"Q", "B", "X"}, answer("H1..H6"),
                           std::vector<std::string>{"Y"}, answer("G1..G6"), std::vector<std::string>{"V", "M", "P"}})
    keys.insert(keys.end(), part.begin(), part.end());
  press(s, keys);
  s.run();
  EXPECT_EQ(trimmed(s.sheet().text(2, 6)), "1384.304");
  EXPECT_EQ(trimmed(s.sheet().text(6, 6)), "996.7773");
  ASSERT_TRUE(s.platform.lastGraphics());
  std::string note;
  // The 47 columns read are the 34 of the note, its closing blank included, and 13 with no text,
  // so anything drawn after the note would be noticed.
  for (int c = 10; c < 57; ++c) note += static_cast<char>(s.platform.lastGraphics()->textAt(24, c).value_or('~'));
  EXPECT_EQ(note, "Kept as GRAPH1.PNG and GRAPH1.SVG ~~~~~~~~~~~~~");
  const std::string svg = dir.read("GRAPH1.SVG");
  // The brackets around each text make it the complete content of an element, so a longer label
  // that merely contains it does not count.
  for (const char* text : {">Graphs A and B on the h-s chart<", ">A: HP expansion<", ">B: reheat expansion<",
                           ">saturation line<", ">isobars, psia (1969 steam equation)<", ">0.5<", ">5000<"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << "not in the picture: " << text;
  }

  // The committed example: the same cells, and its picture a report picture.
  Sheet saved;
  SheetView view;
  std::ifstream in(TG_SOURCE_DIR "/docs/REHEAT.TG1", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty()) << "docs/REHEAT.TG1 is missing";
  parseNativeWorksheet(bytes, saved, view);
  for (const auto& [cell, text] : kReheatCells) {
    SCOPED_TRACE(cell);
    const auto [r, c] = testing::cellAt(cell);
    // Formulas are compared as formulas. The numbers and labels of the list have none and are
    // compared by their text, so "540" must have been saved as 540.
    EXPECT_EQ(text[0] == '+' ? saved.formula(r, c) : trimmed(saved.text(r, c)), text);
  }
  // README's table of the cells, its picture, and the command that draws
  // it from the saved sheet.
  std::ifstream readmeFile(TG_SOURCE_DIR "/README.md", std::ios::binary);
  const std::string readme{std::istreambuf_iterator<char>(readmeFile), std::istreambuf_iterator<char>()};
  for (const char* phrase : {"| D1, E1 | `+S@PT(2400,1000)`, `+H@PT(2400,1000)`", "| D2, E2 | `+S@PH(600,B3)`, `+B3`",
                             "| G2, H2 | `+@GE_RHELH(F2,B8,B9,B11,B12)`, `+S@PH(F2,G2)`: the reheat line at 175 psia (1384.304",
                             "| G6, H6 | `+B11`, `+B12`: the end point (996.7773)", "](docs/reheat-expansion.png)",
                             "    thermogrid --recalc REHEAT.TG1 --picture reheat.png\n"}) {
    EXPECT_NE(readme.find(phrase), std::string::npos) << "not in README.md: " << phrase;
  }
  // The batch run works on a copy in the scratch directory, and its picture goes there too, which
  // leaves the files of docs/ untouched.
  dir.write("REHEAT.TG1", bytes);
  const std::vector<std::string> args = {"--recalc", (dir / "REHEAT.TG1").string(), "--picture",
                                         (dir / "reheat.png").string()};
  // The views point into `args`, which must therefore stay alive and unchanged as long as they are
  // used.
  const std::vector<std::string_view> views(args.begin(), args.end());
  const CommandLine line = parseCommandLine(views);
  ASSERT_EQ(line.action, CommandLine::Action::Batch);
  FileService files(std::make_unique<PosixFileSystem>(), {});
  std::ostringstream out, err;
  EXPECT_EQ(runBatch(line.batch, files, out, err), kBatchSucceeded) << err.str();
  // The picture just drawn and the one in docs/, read by the lambda called on the spot, go through
  // the same checks. Their pixels are not compared, only the kind of file and its size.
  for (const std::string& png : {dir.read("reheat.png"), [] {
         std::ifstream in(TG_SOURCE_DIR "/docs/reheat-expansion.png", std::ios::binary);
         return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
       }()}) {
    // 24 bytes are what the checks below read, up to the end of the height at 16 + 8. On a shorter
    // string substr would throw or give less.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The IHDR's width and height, big-endian: 1600 x 1000.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x06\x40\0\0\x03\xe8", 8));
  }
}

}  // namespace
}  // namespace tg
