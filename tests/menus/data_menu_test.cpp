// The Data menu as the user drives it: X and Y taken from cells, the type
// and the degree, the degree dialogue, the reports on the report page, the
// coefficients written into cells, the graph of curve and data, and every
// refusal with its message.
#include "menus/data_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "files/temp_dir.h"
#include "fit/curve_graph.h"
#include "fit/fit_reports.h"
#include "graph/render_graph.h"
#include "menus/fit_report_page.h"
#include "sheet/number_text.h"
#include "support/scenario.h"

namespace tg::testing {
namespace {

using Keys = std::vector<std::string>;

const std::string kDataLine = "X  Y  Type  Degree  Graph  Coefficients  Values-&-errors  Reset  Quit";
const std::string kMainLine = "Worksheet  Range  File  Move  Copy  Print  Graph  Data  Help  Quit";

Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A range prompt's answer: the offered cell name erased, the range typed.
Keys answer(const std::string& range) { return {"Backspace", "Backspace", "Backspace", range, "Enter"}; }

// From the sheet: the Data menu, X and Y, the type letter and the degree.
Keys fitKeys(const std::string& x, const std::string& y, const std::string& type, const std::string& degree) {
  return Keys{"/", "D", "X"} + answer(x) + Keys{"Y"} + answer(y) + Keys{"T", type, "D", degree, "Enter"};
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Texts into a column from a row down.
void column(Scenario& s, int col, int firstRow, const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    s.sheet().text(firstRow + static_cast<int>(i), col) = padCellText(texts[i]);
  redrawScreen(s.program.ui);
}

// The points (1,2), (2,4), (3,6) in A1..A3 and B1..B3.
void straightLine(Scenario& s) {
  column(s, 0, 1, {"1", "2", "3"});
  column(s, 1, 1, {"2", "4", "6"});
}

// Runs the keys from the sheet until they run out.
void run(Scenario& s, const Keys& keys) {
  for (const std::string& key : keys) s.keys({key});
  s.run();
}

std::string page(const Scenario& s, int page, int row) { return s.platform.pageRow(page, row); }
int shownPage(const Scenario& s) { return s.program.ui.console.shownPage(); }
bool dataMenuShown(const Scenario& s) { return shownPage(s) == 0 && s.row(1).substr(0, kDataLine.size()) == kDataLine; }
std::vector<float> values(const FitTable& table) {
  return {fitValues(table).begin(), fitValues(table).end()};
}

// ---- The menu ----

TEST(DataMenu, OpensFromTheMainMenuAndEscOrQGoesBack) {
  Scenario menu;
  run(menu, {"/", "D"});
  EXPECT_EQ(menu.row(1).substr(0, kDataLine.size() + 1), kDataLine + " ");
  for (const char* key : {"Esc", "Q", "q"}) {
    SCOPED_TRACE(key);
    Scenario s;
    run(s, {"/", "D", key});
    EXPECT_EQ(s.row(1).substr(0, kMainLine.size()), kMainLine);
  }
}

// ---- X and Y ----

TEST(DataMenu, XAndYTakeTheCellsInTheDirectionTyped) {
  struct Case {
    const char* x;
    const char* y;
    std::vector<float> xValues, yValues;
  };
  const Case cases[] = {
      {"A1..A5", "B5..B1", {1, 2, 3, 4, 5}, {50, 40, 30, 20, 10}},
      {"A3", "B3", {3}, {30}},
      // Columns right to left, each column bottom up.
      {"B2..A1", "A2..B1", {20, 10, 2, 1}, {2, 1, 20, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " " + c.y);
    Scenario s;
    column(s, 0, 1, {"1", "2", "3", "4", "5"});
    column(s, 1, 1, {"10", "20", "30", "40", "50"});
    run(s, Keys{"/", "D", "X"} + answer(c.x) + Keys{"Y"} + answer(c.y));
    EXPECT_EQ(values(s.program.fit.fitDataX), c.xValues);
    EXPECT_EQ(values(s.program.fit.fitDataY), c.yValues);
    EXPECT_TRUE(dataMenuShown(s));
  }
}

// Labels and empty cells count as the number their text begins with.
TEST(DataMenu, CellsReadAsTheirTextsRead) {
  Scenario s;
  column(s, 0, 1, {"2.5", "Total", "", "7 kg"});
  run(s, Keys{"/", "D", "X"} + answer("A1..A4"));
  EXPECT_EQ(values(s.program.fit.fitDataX), (std::vector<float>{2.5f, 0, 0, 7}));
}

// ---- Fits and reports ----

TEST(DataMenu, CoefficientReportOnTheReportPage) {
  Scenario s;
  straightLine(s);
  run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"C", "D"});
  EXPECT_EQ(shownPage(s), kReportPage);
  const ReportLines report = coefficientReport(s.program.fit);
  for (std::size_t i = 0; i < report.size(); ++i) {
    SCOPED_TRACE("report line " + std::to_string(i + 1));
    EXPECT_EQ(trimmed(page(s, kReportPage, static_cast<int>(i) + 1)), trimmed(report[i]));
  }
  EXPECT_EQ(trimmed(page(s, kReportPage, 6)), "Y =( 0             ) *X** 0      +");
  EXPECT_EQ(page(s, kReportPage, 7).substr(0, 28), "   ( 2             ) *X** 1 ");
  EXPECT_EQ(page(s, kReportPage, 10).substr(0, 31), "Correlation Coefficient =    1 ");
}

// Whatever a report shows, the sheet's page is as it was when the key
// brings the Data menu back.
TEST(DataMenu, ReportsLeaveTheSheetScreenUnchanged) {
  for (const char* report : {"Coefficients", "Values"}) {
    SCOPED_TRACE(report);
    Scenario s;
    straightLine(s);
    std::vector<std::string> sheetRows;
    for (int row = 4; row <= 25; ++row) sheetRows.push_back(page(s, 0, row));
    const Keys keys = report[0] == 'C' ? Keys{"C", "D", "x"} : Keys{"V", "x"};
    run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + keys);
    EXPECT_TRUE(dataMenuShown(s));
    EXPECT_EQ(s.program.ui.console.activePage(), 0);
    for (int row = 4; row <= 25; ++row) {
      SCOPED_TRACE("sheet row " + std::to_string(row));
      EXPECT_EQ(page(s, 0, row), sheetRows[static_cast<std::size_t>(row - 4)]);
    }
    EXPECT_TRUE(s.program.fit.fitCurrent);
    EXPECT_FLOAT_EQ(s.program.fit.fitCoefficients[1], 2);
    EXPECT_NEAR(s.program.fit.fitCoefficients[0], 0, 1e-6);
    EXPECT_FLOAT_EQ(s.program.fit.fitCorrelation, 1);
  }
}

TEST(DataMenu, LogLogReportOfDegreeTwo) {
  Scenario s;
  column(s, 0, 1, {"1", "2", "3", "4"});
  column(s, 1, 1, {"3", "5", "6", "8"});
  run(s, fitKeys("A1..A4", "B1..B4", "L", "2") + Keys{"C", "D"});
  EXPECT_EQ(trimmed(page(s, kReportPage, 3)), "Polynomial Coefficients for  is  LN(Y) = F(LN(X))");
  EXPECT_EQ(page(s, kReportPage, 6).substr(0, 8), "LN(Y) =(");
  for (int power = 0; power <= 2; ++power) {
    SCOPED_TRACE("power " + std::to_string(power));
    const std::string line = trimmed(page(s, kReportPage, 6 + power));
    EXPECT_NE(line.find(") *(LN(X))** " + std::to_string(power)), std::string::npos);
    const std::string ending = " " + std::to_string(power) + (power < 2 ? "      +" : "");
    EXPECT_EQ(line.substr(line.size() - ending.size()), ending);
  }
  EXPECT_EQ(trimmed(page(s, kReportPage, 9)), "");
}

// A Y of 0 has no relative error: it shows 0, whatever the fitted value.
TEST(DataMenu, ValuesTableShowsPercentErrorZeroForAYOfZero) {
  Scenario s;
  column(s, 0, 1, {"1", "2", "3"});
  column(s, 1, 1, {"0", "3", "4"});
  run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"V"});
  EXPECT_EQ(page(s, kReportPage, 1).substr(0, 54), "      X             Y            Y CAL.    PCNT. ERROR");
  EXPECT_EQ(page(s, kReportPage, 2).substr(0, 54), " 1.00000E+00   0.00000E+00   3.33333E-01   0.00000E+00");
  EXPECT_EQ(page(s, kReportPage, 3).substr(0, 28), " 2.00000E+00   3.00000E+00  ");
  EXPECT_EQ(trimmed(page(s, kReportPage, 7)), "Press any key for main menu ...");
}

// More points than one screen holds: a screen at a time under the header;
// Esc ends the table at once.
TEST(DataMenu, LongValuesTableIsShownAScreenAtATime) {
  const std::string header = "      X             Y            Y CAL.    PCNT. ERROR";
  struct Case {
    Keys keys;
    std::vector<std::pair<int, std::string>> rows;  // row, its start
  };
  const Case cases[] = {
      {{}, {{1, header}, {2, " 1.00000E+00"}, {24, " 2.30000E+01"}, {25, "Press any key for more ..."}}},
      {{"Space"},
       {{1, header}, {2, " 2.40000E+01"}, {8, " 3.00000E+01"}, {11, "Press any key for main menu ..."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.size());
    Scenario s;
    std::vector<std::string> x, y;
    for (int i = 1; i <= 30; ++i) {
      x.push_back(std::to_string(i));
      y.push_back(std::to_string(2 * i + 1));
    }
    column(s, 0, 0, x);
    column(s, 1, 0, y);
    run(s, fitKeys("A0..A29", "B0..B29", "P", "1") + Keys{"V"} + c.keys);
    for (const auto& [row, start] : c.rows) {
      SCOPED_TRACE(row);
      EXPECT_EQ(page(s, kReportPage, row).substr(0, start.size()), start);
    }
  }
  Scenario s;
  std::vector<std::string> x;
  for (int i = 1; i <= 30; ++i) x.push_back(std::to_string(i));
  column(s, 0, 0, x);
  column(s, 1, 0, x);
  run(s, fitKeys("A0..A29", "B0..B29", "P", "1") + Keys{"V", "Esc"});
  EXPECT_TRUE(dataMenuShown(s));
}

TEST(DataMenu, DegreeTenThroughElevenPointsGivesElevenCoefficients) {
  Scenario s;
  std::vector<std::string> x, y;
  for (int i = -5; i <= 5; ++i) {
    x.push_back(std::to_string(i));
    y.push_back(numberText(1 / (1 + static_cast<float>(i * i) / 4)));
  }
  column(s, 0, 0, x);
  column(s, 1, 0, y);
  run(s, fitKeys("A0..A10", "B0..B10", "P", "10") + Keys{"C", "C"} + answer("D0..D10"));
  const FitState& fit = s.program.fit;
  ASSERT_TRUE(fit.fitCurrent);
  EXPECT_EQ(fit.fitDegree, 10);
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE("C" + std::to_string(k + 1));
    EXPECT_EQ(s.sheet().text(k, 3), padCellText(numberText(fit.fitCoefficients[static_cast<std::size_t>(k)])));
  }
  // The curve is even: its odd coefficients vanish, to rounding.
  EXPECT_NEAR(fit.fitCoefficients[1], 0, 1e-5);
  EXPECT_NEAR(fit.fitCoefficients[0], 1, 1e-4);
}

// The report of degree 10 holds 26 lines, one more than the screen: a
// screen at a time, as the values table, and the Data menu after the last.
TEST(DataMenu, DegreeTenCoefficientReportIsShownAScreenAtATime) {
  struct Case {
    Keys keys;
    std::vector<std::pair<int, std::string>> rows;  // row, its text, blanks trimmed
  } cases[] = {
      {{},
       {{3, "Polynomial Coefficients for  is  Y = F(X)"},
        {6, "Y =( 2             ) *X** 0      +"},
        {19, "Correlation Coefficient =    1"},
        {24, ""},
        {25, "Press any key for more ..."}}},
      {{"Space"}, {{1, ""}, {2, "Press any key to return to menu ..."}, {3, ""}}},
  };
  auto pointsOfALine = [](Scenario& s) {
    column(s, 0, 0, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    column(s, 1, 0, {"2", "5", "8", "11", "14", "17", "20", "23", "26", "29", "32"});
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.size());
    Scenario s;
    pointsOfALine(s);
    run(s, fitKeys("A0..A10", "B0..B10", "P", "10") + Keys{"C", "D"} + c.keys);
    EXPECT_EQ(shownPage(s), kReportPage);
    for (const auto& [row, text] : c.rows) {
      SCOPED_TRACE(row);
      EXPECT_EQ(trimmed(page(s, kReportPage, row)), text);
    }
    if (c.keys.empty()) {
      EXPECT_NE(page(s, kReportPage, 16).find(") *X** 10"), std::string::npos);
    }
  }
  Scenario s;
  pointsOfALine(s);
  run(s, fitKeys("A0..A10", "B0..B10", "P", "10") + Keys{"C", "D", "Space", "Space"});
  EXPECT_TRUE(dataMenuShown(s));
}

TEST(DataMenu, AllYEqualIsAnExactFitWithCorrelationOne) {
  Scenario s;
  column(s, 0, 1, {"1", "2", "3"});
  column(s, 1, 1, {"5", "5", "5"});
  run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"C", "D"});
  EXPECT_EQ(page(s, kReportPage, 10).substr(0, 31), "Correlation Coefficient =    1 ");
}

// ---- The degree dialogue ----

TEST(DataMenu, DegreeDialogueOnTheReportPage) {
  Scenario s;
  column(s, 0, 1, {"1", "2"});
  column(s, 1, 1, {"3", "5"});
  run(s, fitKeys("A1..A2", "B1..B2", "P", "2") + Keys{"V"});
  EXPECT_EQ(shownPage(s), kReportPage);
  EXPECT_EQ(page(s, kReportPage, 2).substr(0, 23), "New Polynomial Degree  ");
  EXPECT_EQ(page(s, kReportPage, 3).substr(0, 8), "NUMBER  ");
  const ReportLines dialogue = degreeDialogueLines(2);
  for (std::size_t i = 0; i < dialogue.size(); ++i) {
    SCOPED_TRACE("dialogue line " + std::to_string(i + 1));
    EXPECT_EQ(trimmed(page(s, kReportPage, 4 + static_cast<int>(i))), trimmed(dialogue[i]));
  }
  EXPECT_EQ(trimmed(page(s, kReportPage, 6)), "an integer from 1 to 10 which is less than ( 2 ) the");
}

// 2 and 11 are asked again, each with a tone; 1 is taken and the command
// goes on with it.
TEST(DataMenu, DegreeDialogueAsksUntilTheDegreeSuitsThePoints) {
  struct Case {
    Keys answers;
    bool fitted;
    int tones;
  };
  const Case cases[] = {
      {{"2", "Enter"}, false, 1},
      {{"2", "Enter", "1", "1", "Enter"}, false, 2},
      {{"2", "Enter", "1", "1", "Enter", "x", "Enter"}, false, 3},
      {{"2", "Enter", "1", "1", "Enter", "1", "Enter"}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.size());
    Scenario t;
    column(t, 0, 1, {"1", "2"});
    column(t, 1, 1, {"3", "5"});
    run(t, fitKeys("A1..A2", "B1..B2", "P", "2") + Keys{"V"} + c.answers);
    const auto& tones = t.platform.tones();
    EXPECT_EQ(std::count(tones.begin(), tones.end(), std::pair{200, 2}), c.tones);
    EXPECT_EQ(t.program.fit.fitCurrent, c.fitted);
    EXPECT_EQ(shownPage(t), kReportPage);
    if (c.fitted) {
      EXPECT_EQ(t.program.fit.fitDegree, 1);
      EXPECT_FLOAT_EQ(t.program.fit.fitCoefficients[1], 2);
      // The values table follows the dialogue.
      EXPECT_EQ(page(t, kReportPage, 1).substr(0, 8), "      X ");
    } else {
      EXPECT_EQ(page(t, kReportPage, 2).substr(0, 23), "New Polynomial Degree  ");
    }
  }
}

TEST(DataMenu, EscLeavesTheDegreeDialogueWithoutAFit) {
  Scenario s;
  column(s, 0, 1, {"1", "2"});
  column(s, 1, 1, {"3", "5"});
  run(s, fitKeys("A1..A2", "B1..B2", "P", "2.5") + Keys{"G", "Esc"});
  EXPECT_TRUE(dataMenuShown(s));
  EXPECT_FALSE(s.program.fit.fitCurrent);
  EXPECT_EQ(s.program.fit.fitDegree, 2.5f);
  EXPECT_FALSE(s.platform.lastGraphics());
}

// F1 in the dialogue shows the help, then the dialogue again.
TEST(DataMenu, HelpFromTheDegreeDialogueComesBackToIt) {
  Scenario s;
  column(s, 0, 1, {"1", "2"});
  column(s, 1, 1, {"3", "5"});
  run(s, fitKeys("A1..A2", "B1..B2", "P", "3") + Keys{"C", "4", "F1"});
  EXPECT_EQ(shownPage(s), 1);

  Scenario back;
  column(back, 0, 1, {"1", "2"});
  column(back, 1, 1, {"3", "5"});
  run(back, fitKeys("A1..A2", "B1..B2", "P", "3") + Keys{"C", "4", "F1", "Esc"});
  EXPECT_EQ(shownPage(back), kReportPage);
  EXPECT_EQ(back.program.ui.console.activePage(), kReportPage);
  EXPECT_EQ(page(back, kReportPage, 2).substr(0, 24), "New Polynomial Degree 4 ");
  EXPECT_EQ(trimmed(page(back, kReportPage, 5)), "The designated degree of the polynomial function must be");
}

// The dialogue and the reports keep to their own page: the help viewer
// resumes on the page it showed before them.
TEST(DataMenu, DialogueAndReportsLeaveTheHelpPageAsItWas) {
  Scenario s;
  column(s, 0, 1, {"1", "2"});
  column(s, 1, 1, {"3", "5"});
  run(s, {"F1", "PgDn", "Esc"});
  std::vector<std::string> helpRows;
  for (int row = 1; row <= 25; ++row) helpRows.push_back(page(s, 1, row));
  run(s, fitKeys("A1..A2", "B1..B2", "P", "3") +
             Keys{"C", "1", "Enter", "D", "Enter", "V", "Enter", "Esc", "Esc", "F1"});
  EXPECT_TRUE(s.program.fit.fitCurrent);
  EXPECT_EQ(shownPage(s), 1);
  for (int row = 1; row <= 25; ++row) {
    SCOPED_TRACE("help row " + std::to_string(row));
    EXPECT_EQ(page(s, 1, row), helpRows[static_cast<std::size_t>(row - 1)]);
  }
}

// ---- Staleness and Reset ----

TEST(DataMenu, EveryTypeKeyButEscMakesTheFitStale) {
  struct Case {
    Keys keys;
    bool current;
    int type;
  };
  const Case cases[] = {
      {{"T", "Esc"}, true, kFitPolynomial},
      {{"T", "Q"}, false, kFitPolynomial},
      {{"T", "Z"}, false, kFitPolynomial},
      {{"T", "S"}, false, kFitSemiLog},
      {{"T", "y"}, false, kFitLogX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys[1]);
    Scenario s;
    straightLine(s);
    run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"G", "Enter"} + c.keys);
    EXPECT_EQ(s.program.fit.fitCurrent, c.current);
    EXPECT_EQ(s.program.fit.fitType, c.type);
  }
}

// X, Y and Degree make the fit stale too, an empty X answer does not.
TEST(DataMenu, NewDataOrDegreeMakeTheFitStale) {
  struct Case {
    Keys keys;
    bool current;
  };
  const Case cases[] = {
      {Keys{"X"} + answer("A1..A3"), false},
      {Keys{"Y"} + answer("B1..B3"), false},
      {{"D", "1", "Enter"}, false},
      {{"X", "Esc"}, true},
      {{"X", "Backspace", "Backspace", "Enter"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.size());
    Scenario s;
    straightLine(s);
    run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"G", "Enter"} + c.keys);
    EXPECT_EQ(s.program.fit.fitCurrent, c.current);
  }
}

TEST(DataMenu, ResetKeepsTheDataForTheNextFit) {
  Scenario s;
  straightLine(s);
  run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"G", "Enter", "R"});
  FitState& fit = s.program.fit;
  EXPECT_FALSE(fit.fitCurrent);
  EXPECT_EQ(fit.fitType, 0);
  EXPECT_EQ(fit.fitDegree, 0);
  EXPECT_EQ(fitCount(fit.fitDataX), 3);
  EXPECT_EQ(fitCount(fit.fitDataY), 3);

  fit.fitCoefficients = {};
  run(s, {"/", "D", "T", "P", "D", "1", "Enter", "C", "D"});
  EXPECT_TRUE(fit.fitCurrent);
  EXPECT_FLOAT_EQ(fit.fitCoefficients[1], 2);
}

TEST(DataMenu, DegreeAnsweredWithEscIsNoDegree) {
  Scenario s;
  straightLine(s);
  run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"D", "7", "Esc", "G"});
  EXPECT_EQ(s.program.fit.fitDegree, 0);
  EXPECT_EQ(s.row(3).substr(0, 23), " Not all data defined  ");
  EXPECT_FALSE(s.platform.lastGraphics());
}

// ---- Refusals ----

TEST(DataMenu, FitsThatCannotBeMadeAreNamedOnRowThree) {
  struct Case {
    const char* what;
    std::vector<std::string> x, y;
    const char* yRange;
    const char* type;
    const char* degree;
    const char* message;
  };
  const Case cases[] = {
      {"no type", {"1", "2"}, {"1", "2"}, "B1..B2", "Esc", "1", " Not all data defined "},
      {"X and Y of different sizes", {"1", "2", "3"}, {"1", "2"}, "B1..B2", "P", "1",
       "The X and Y data differ in number: 3 X values, 2 Y values."},
      {"a power beyond 1.7E+35", {"1E10", "2E10", "3E10", "4E10", "5E10"}, {"1", "2", "3", "4", "5"}, "B1..B5",
       "P", "4", "Degree of Polynomial causes values larger than E+35"},
      {"all X equal", {"2", "2", "2"}, {"1", "2", "3"}, "B1..B3", "P", "1", " ***** ERROR IN MATRIX ***** "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Keys& after : {Keys{}, Keys{"Enter"}}) {
      Scenario s;
      column(s, 0, 1, c.x);
      column(s, 1, 1, c.y);
      run(s, fitKeys("A1..A" + std::to_string(c.x.size()), c.yRange, c.type, c.degree) + Keys{"G"} + after);
      EXPECT_FALSE(s.program.fit.fitCurrent);
      EXPECT_FALSE(s.platform.lastGraphics());
      if (after.empty()) {
        EXPECT_EQ(s.row(3).substr(0, std::string(c.message).size()), c.message);
        EXPECT_EQ(s.foreground(3, 2), 14);
      } else {
        // A key: back to the Data menu with row 3 clear.
        EXPECT_TRUE(dataMenuShown(s));
        EXPECT_EQ(trimmed(s.row(3).substr(0, 49)), "");
      }
    }
  }
}

// The longer failures go to the report page: the logarithm of a value not
// above 0, too few points, and a fit that single-precision coefficients
// cannot reproduce.
TEST(DataMenu, LongerFailuresAreShownOnTheReportPage) {
  struct Case {
    const char* what;
    std::vector<std::string> x, y;
    const char* type;
    const char* degree;
    const char* firstLine;
  };
  const Case cases[] = {
      {"semi-log with a Y of 0", {"1", "2", "3"}, {"1", "0", "3"}, "S", "1",
       "Because Logrithms are not defined for numbers less than zero,"},
      {"log X with an X of -1", {"-1", "2", "3"}, {"1", "2", "3"}, "Y", "1",
       "Because Logrithms are not defined for numbers less than zero,"},
      {"one point", {"1"}, {"1"}, "P", "1", "The input data must consists of at least two ordered pairs,"},
      {"a peak on X 1000..1100, degree 4",
       {"1000", "1010", "1020", "1030", "1040", "1050", "1060", "1070", "1080", "1090", "1100"},
       {"3.846", "5.882", "10", "20", "50", "100", "50", "20", "10", "5.882", "3.846"}, "P", "4",
       "Too ill-conditioned: the coefficients cannot be given to single precision."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Keys& after : {Keys{}, Keys{"Enter"}}) {
      Scenario s;
      column(s, 0, 1, c.x);
      column(s, 1, 1, c.y);
      const std::string n = std::to_string(c.x.size());
      run(s, fitKeys("A1..A" + n, "B1..B" + n, c.type, c.degree) + Keys{"C"} + after);
      EXPECT_FALSE(s.program.fit.fitCurrent);
      EXPECT_EQ(s.program.fit.fitCoefficients, (std::array<float, kMaxFitCoefficients>{}));
      if (after.empty()) {
        EXPECT_EQ(shownPage(s), kReportPage);
        EXPECT_EQ(trimmed(page(s, kReportPage, 1)), trimmed(c.firstLine));
      } else {
        // Back in the Data menu, not in "Display  Cells".
        EXPECT_TRUE(dataMenuShown(s));
      }
    }
  }
}

TEST(DataMenu, RangesThatCannotBeTakenKeepWhatWasThere) {
  struct Case {
    const char* what;
    Keys keys;
    const char* message;
  };
  const Case cases[] = {
      {"76 X cells", Keys{"X"} + answer("A0..A75"), " 76 cells: at most 75 X values are taken; X values kept "},
      {"78 Y cells", Keys{"Y"} + answer("C0..D38"), " 78 cells: at most 75 Y values are taken; Y values kept "},
      {"X off the sheet", Keys{"X"} + answer("A1..Z3"), " Not a range on the sheet: X values kept "},
      {"a Y beyond single precision", Keys{"Y"} + answer("E1..E2"),
       " E2 holds a value beyond single precision: Y values kept "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    straightLine(s);
    column(s, 4, 1, {"1", "1E39"});
    run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"G", "Enter"} + c.keys);
    EXPECT_EQ(s.row(3).substr(0, std::string(c.message).size()), c.message);
    EXPECT_TRUE(s.program.fit.fitCurrent);
    EXPECT_EQ(values(s.program.fit.fitDataX), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(values(s.program.fit.fitDataY), (std::vector<float>{2, 4, 6}));
  }
}

// ---- Coefficients into cells ----

TEST(DataMenu, CellsGetTheCoefficientsAndZeroBeyondThem) {
  Scenario s;
  // A fit of degree 2 first, so that a third coefficient was left behind.
  column(s, 0, 1, {"1", "2", "3", "4"});
  column(s, 1, 1, {"1", "4", "9", "16"});
  run(s, fitKeys("A1..A4", "B1..B4", "P", "2") + Keys{"C", "C"} + answer("H20..H22"));
  EXPECT_EQ(trimmed(s.sheet().text(22, 7)), "1");
  s.sheet().usedLastRow = 9;
  s.sheet().usedLastCol = 5;
  s.sheet().recalcStatus = RecalcStatus::None;

  column(s, 1, 1, {"2", "4", "6", "8"});
  // Corners typed bottom right first: the cells still fill from the top left.
  run(s, Keys{"/", "D", "Y"} + answer("B1..B4") + Keys{"D", "1", "Enter", "C", "C"} + answer("I22..H20"));
  EXPECT_EQ(trimmed(s.sheet().text(20, 7)), "0");
  EXPECT_EQ(trimmed(s.sheet().text(21, 7)), "2");
  EXPECT_EQ(trimmed(s.sheet().text(22, 7)), "0");
  EXPECT_EQ(trimmed(s.sheet().text(20, 8)), "0");
  EXPECT_EQ(s.sheet().usedLastRow, 22);
  EXPECT_EQ(s.sheet().usedLastCol, 8);
  EXPECT_EQ(s.sheet().recalcStatus, RecalcStatus::Needed);
  EXPECT_TRUE(dataMenuShown(s));
}

TEST(DataMenu, CellsKeepTheirFormulasAndTheCursorCellShowsItsNewText) {
  Scenario s;
  column(s, 0, 1, {"1", "2", "3"});
  column(s, 1, 1, {"3", "5", "7"});
  s.sheet().formula(0, 0) = "+B1*2";
  run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"C", "C"} + answer("A0") + Keys{"Esc", "Esc"});
  EXPECT_EQ(s.sheet().text(0, 0), padCellText(numberText(s.program.fit.fitCoefficients[0])));
  EXPECT_EQ(trimmed(s.sheet().text(0, 0)), "1");
  EXPECT_EQ(s.sheet().formula(0, 0), "+B1*2");
  // Back on the sheet: A0 shows what it holds now.
  EXPECT_EQ(s.row(5).substr(2, 10), "      1.00");
}

TEST(DataMenu, CellsRefuseMoreCellsThanAFitHasCoefficients) {
  Scenario s;
  straightLine(s);
  run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"C", "C"} + answer("D0..E5"));
  const std::string message = " 12 cells: a fit has at most 11 coefficients; nothing written ";
  EXPECT_EQ(s.row(3).substr(0, message.size()), message);
  for (int row = 0; row <= 5; ++row) {
    EXPECT_EQ(s.sheet().text(row, 3), kBlankCellText);
    EXPECT_EQ(s.sheet().text(row, 4), kBlankCellText);
  }
}

TEST(DataMenu, CoefficientsMenuAsksAgainAndEscGoesBackToTheDataMenu) {
  Scenario again;
  straightLine(again);
  run(again, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"C", "Z"});
  EXPECT_EQ(again.row(1).substr(0, 15), "Display  Cells ");
  Scenario esc;
  straightLine(esc);
  run(esc, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"C", "Esc"});
  EXPECT_TRUE(dataMenuShown(esc));
}

// ---- The graph ----

class DataMenuGraph : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::current_path(dir.path()); }
  TempDir dir;
  CurrentDirectoryGuard cwd;
};

// Y = 2 + 3 LN(X): the curve in LN(X) as a line (slot 0), the data as
// symbols (slot 1), no titles, no grid.
TEST_F(DataMenuGraph, CurveAsALineAndDataAsSymbols) {
  Scenario s;
  std::vector<std::string> x, y;
  for (int k = 0; k <= 5; ++k) {
    x.push_back(std::to_string(1 + 3 * k));
    y.push_back(numberText(2 + 3 * std::log(static_cast<float>(1 + 3 * k))));
  }
  column(s, 0, 1, x);
  column(s, 1, 1, y);
  run(s, fitKeys("A1..A6", "B1..B6", "Y", "1") + Keys{"G"});
  ASSERT_TRUE(s.platform.graphicsShown());
  const FitGraph graph = curveGraph(s.program.fit);
  ASSERT_EQ(graph.status, FitGraph::Status::Ready);
  SeriesTable table;
  putSeries(table, 0, graph.curve.x, graph.curve.y, 1);
  putSeries(table, 1, graph.data.x, graph.data.y, 2);
  GraphicsScreen expected;
  ASSERT_TRUE(renderGraph("", "", table, 2, 0, expected).drawn());
  EXPECT_TRUE(s.platform.lastGraphics()->pixels() == expected.pixels());

  // Any key ends the view and the Data menu comes back over the sheet.
  Scenario after;
  column(after, 0, 1, x);
  column(after, 1, 1, y);
  run(after, fitKeys("A1..A6", "B1..B6", "Y", "1") + Keys{"G", "Enter"});
  EXPECT_FALSE(after.platform.graphicsShown());
  EXPECT_TRUE(dataMenuShown(after));
  EXPECT_TRUE(dir.names().empty());
}

TEST_F(DataMenuGraph, PKeepsTheChartAsAPicture) {
  Scenario s;
  straightLine(s);
  run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"G", "P", "Enter"});
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"GRAPH1.PNG", "GRAPH1.SVG"}));
  EXPECT_TRUE(dataMenuShown(s));
}

// A constant fit draws no chart: the renderer finds no Y span.
TEST_F(DataMenuGraph, AConstantCurveIsRefusedWithTheRenderersReason) {
  Scenario s;
  column(s, 0, 1, {"1", "2", "3"});
  column(s, 1, 1, {"5", "5", "5"});
  run(s, fitKeys("A1..A3", "B1..B3", "P", "1") + Keys{"G"});
  const std::string message = " " + std::string(graphRefusalText(GraphRefusal::AllYEqual)) + ": no graph ";
  EXPECT_EQ(s.row(3).substr(0, message.size()), message);
  EXPECT_FALSE(s.platform.lastGraphics());
}

}  // namespace
}  // namespace tg::testing
