// Formulas with @functions and steam calls, evaluated in Y75 in sweep mode
// so that every outcome stays visible in the cell: its value, "ERROR" after
// a reported error (the display is asked to show it on rows 1 and 3),
// "  no calc " after an evaluator error or an error the walk stops on
// silently (never the old text, which would look like a current value).
// How the screen shows a report is tested in
// tests/screen/formula_screen_test.cpp.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "formula/formula_errors.h"
#include "support/formula_fixture.h"

namespace tg::testing {
namespace {

constexpr const char* kBefore = "    before";
constexpr const char* kNoCalc = "  no calc ";

struct Cell {
  const char* name;
  const char* text;
};

struct FunctionCase {
  const char* formula;
  std::vector<Cell> cells;
  const char* shown;  // Y75 afterwards
  const char* error = "";
};

class Functions : public FormulaFixture {
 protected:
  void check(const FunctionCase& c) {
    SCOPED_TRACE(c.formula);
    sheet = Sheet();
    display = RecordingDisplay();
    for (const Cell& cell : c.cells) setText(cell.name, cell.text);
    text("Y75") = kBefore;  // what the cell showed before; no outcome keeps it
    evaluate(c.formula);
    EXPECT_EQ(text("Y75"), c.shown);
    EXPECT_EQ(reasonText(state.formulaError), c.error);
    const std::string message = formulaErrorText(state.formulaError);
    if (std::string(c.shown) == "ERROR") {
      EXPECT_EQ(display.reported, std::vector<std::string>{message}) << "rows 1 and 3 show the reason";
    } else {
      EXPECT_TRUE(display.rowThreeUntouched()) << "row 3 shows nothing";
    }
  }
};

TEST_F(Functions, ArgumentListsAndSlots) {
  const FunctionCase cases[] = {
      {"+@SQRT(A1)*2", {{"A1", "16"}}, "         8"},
      {"+@SQRT(A1)+@SQRT(B1)", {{"A1", "16"}, {"B1", "9"}}, "         7"},
      {"+@SUMX(A1..A2)", {}, kNoCalc, "Bad Cell ref"},
      {"+@PJ", {}, "ERROR", "ERROR"},
      {"+@SQRT(A1", {{"A1", "16"}}, kNoCalc, "ERROR"},
      {"+@SQRT(4,9)", {}, "ERROR", "Wrong number of arguments"},
      {"+@ROUND(A1,)", {{"A1", "1234.5678"}}, "      1235"},
      {"+@SQRT(A1)", {{"A1", "TOTAL"}}, kNoCalc, "EMPTY CELL"},
      {"+@LN(A1)", {}, "ERROR", "Evaluation error"},
      // Arguments may be negative numbers: the call stays one operand.
      {"+@ROUND(A1,-2)", {{"A1", "1234.5678"}}, "   1234.57"},
      {"-@ABS(-3)*2", {}, "        -6"},
      // Every argument is an expression, read as a formula is: the same
      // numbers, cell names and calls.
      {"+@SQRT(2*8)", {}, "         4"},
      {"+@SQRT(A1*2)", {{"A1", "16"}}, "  5.656854"},
      {"+@SQRT(1E6)", {}, "      1000"},
      {"+@SQRT(@ABS(A1))", {{"A1", "16"}}, "         4"},
      {"+@SQRT(AB5)", {}, kNoCalc, "EMPTY CELL"},  // A5, as +AB5 reads it
      {"+@SQRT(--4)", {}, "         2"},
      {"+@SQRT(1.2.3)", {}, "  1.095445"},  // 1.2, as +1.2.3 reads it
      {"+@SQRT(-A1)", {{"A1", "16"}}, "ERROR", "Evaluation error"},
      {"+@SQRT(A1.5)", {{"A2", "16"}}, "         4"},  // the row rounds half to even
      {"+@ELEP(2400,1000,600,8.5E1)", {}, "   1315.69"},
      {"+H@PT(1000,9E2)", {}, "  1448.088"},
      {"+@IF(A1+1<2,1,2)", {{"A1", "0"}}, "         1"},
  };
  for (const FunctionCase& c : cases) check(c);
}

TEST_F(Functions, OneArgumentFunctions) {
  const FunctionCase cases[] = {
      {"+@INT(A1)", {{"A1", "-2.5"}}, "        -3"},
      {"+@EXP(1)", {}, "  2.718282"},
      {"+@LN(1)", {}, "         0"},
      {"+@LN(A1)", {{"A1", "2.718282"}}, "         1"},
      {"+@LOG(1000)", {}, "         3"},
      {"+@SIN(0)+@COS(0)+@TAN(0)", {}, "         1"},
      {"+@ABS(A1)", {{"A1", "-4.5"}}, "       4.5"},
      {"+@ARCSIN(.5)", {}, "  .5235988"},
      {"+@ARCCOS(0)", {}, "  1.570796"},
      {"+@ARCTAN(1)", {}, "  .7853982"},
      {"+@RADIANS(180)", {}, "  3.141593"},
      {"+@DEGREES(A1)", {{"A1", "3.141593"}}, "       180"},
      {"+@F_TO_C(32)", {}, "         0"},
      {"+@C_TO_F(100)", {}, "       212"},
      {"+@SQRT(-4)", {}, "ERROR", "Evaluation error"},
      {"+@LN(0)", {}, "ERROR", "Evaluation error"},
      {"+@ARCSIN(1)", {}, "ERROR", "Evaluation error"},
      {"+@EXP(100)", {}, "ERROR", "Evaluation error"},
  };
  for (const FunctionCase& c : cases) check(c);
}

TEST_F(Functions, RoundLinearAndFrictionFactor) {
  const FunctionCase cases[] = {
      {"+@ROUND(A1,B1)", {{"A1", "1234.5678"}, {"B1", "-2"}}, "   1234.57"},
      {"+@ROUND(A1,B1)", {{"A1", "1234.5678"}, {"B1", "2"}}, "      1200"},
      // Halves round away from zero on both sides of it.
      {"+@ROUND(-2.5,0)", {}, "        -3"},
      {"+@ROUND(2.5,0)", {}, "         3"},
      {"+@ROUND(A1,B1)", {{"A1", "-1234.5678"}, {"B1", "-2"}}, "  -1234.57"},
      {"+@ROUND(A1,B1)", {{"A1", "-1234.5678"}, {"B1", "2"}}, "     -1200"},
      {"+@LINEAR(5,0,0,10,100)", {}, "        50"},
      {"+@LINEAR(5,1,0,1,100)", {}, "ERROR", "Evaluation error"},
      {"+@FF(0,1,1000)", {}, "      .064"},
      {"+@FF(0,1,2299)", {}, " 2.783819E-02"},  // 64 / Re
      {"+@FF(0,1,2300)", {}, " 4.728777E-02"},  // turbulent from 2300 on
      {"+@FF(1,0,5000)", {}, "ERROR", "Evaluation error"},
      {"+@FF(0,1)", {}, "ERROR", "Wrong number of arguments"},
  };
  for (const FunctionCase& c : cases) check(c);
}

TEST_F(Functions, IfComparisons) {
  const std::vector<Cell> smaller = {{"A1", "1"}, {"B1", "2"}}, equal = {{"A1", "2"}, {"B1", "2"}};
  const FunctionCase cases[] = {
      {"+@IF(A1<B1,1,2)", smaller, "         1"},
      {"+@IF(A1<B1,1,2)", equal, "         2"},
      {"+@IF(A1<=B1,1,2)", equal, "         1"},
      {"+@IF(A1>B1,1,2)", smaller, "         2"},
      {"+@IF(A1>=B1,1,2)", equal, "         1"},
      {"+@IF(A1=B1,1,2)", equal, "         1"},
      {"+@IF(A1<>B1,1,2)", equal, "         2"},
      {"+@IF(A1<>B1,1,2)", smaller, "         1"},
      {"+@IF(A1<0,1,-1)", {{"A1", "5"}}, "        -1"},
      {"+@IF(A1,1,2)", smaller, "ERROR", " Compairson not reconized"},
      {"+@IF(A1==B1,1,2)", equal, "ERROR", " Compairson not reconized"},
      {"+@IF(A1<B1,1)", smaller, "ERROR", "Wrong number of arguments"},
      {"+@IF(A1<B1,1,2", smaller, "ERROR", "ERROR"},
  };
  for (const FunctionCase& c : cases) check(c);
}

TEST_F(Functions, Choose) {
  const FunctionCase cases[] = {
      {"+@CHOOSE(2,10,20,30)", {}, "        20"},
      {"+@CHOOSE(1.4,10,20,30)", {}, "        10"},
      {"+@CHOOSE(0,10,20)", {}, "ERROR", "Wrong number of arguments"},
      {"+@CHOOSE(3,10,20)", {}, "ERROR", "Wrong number of arguments"},
  };
  for (const FunctionCase& c : cases) check(c);
}

TEST_F(Functions, RangeStatistics) {
  // 2, blank, 4, a label
  const std::vector<Cell> mixed = {{"A0", "2"}, {"A2", "4"}, {"A3", "TOTAL"}};
  const FunctionCase cases[] = {
      {"+@SUM(A0..A3)", mixed, "         6"},
      {"+@AVG(A0..A3)", mixed, "         3"},
      {"+@COUNT(A0..A3)", mixed, "         2"},
      {"+@MAX(A0..A3)", mixed, "         4"},
      {"+@MIN(A0..A3)", mixed, "         0"},
      {"+@LEN(A0..A1)", {{"A0", "2"}}, "        10"},  // ten characters, and an empty text
      {"+@AVG(A0..A3)", {}, "ERROR", "ERROR"},
      {"+@SUM(A0..B1)", {{"A0", "1"}, {"A1", "2"}, {"B0", "3"}, {"B1", "4"}}, "        10"},
      {"+@SUM(A0..A1)", {{"A0", "\xFF" "5-10"}, {"A1", "2"}}, "         2"},  // a label of a file adds 0
      {"+@SUM(A2)", mixed, "         4"},      // one corner is that single cell
      {"+@SUM(A3..A0)", mixed, "         0"},  // first corner below the second: no cell
      {"+@MAX(A2..A0)", mixed, "         4"},  // ... and the extremes are the first corner's
      {"+@SUM(Z1..Z3)", {}, "ERROR", "Evaluation error"},
      {"+@SUM(5..A1)", {}, kNoCalc, "Bad Cell ref"},
      {"+@SUM(A0..)", {{"A0", "85"}}, kNoCalc, "Bad Cell ref"},  // not the sum of no cells
      {"+@SUM(A0..A)", {{"A0", "85"}}, kNoCalc, "Bad Cell ref"},
      {"+@SUM(A0..1)", {{"A0", "85"}, {"A1", "1"}}, "        86"},  // the column carried over
      {"+@SUM(A1..A2", {}, kNoCalc, "ERROR"},
      // Each cell's number is added as its text reads, rounded once in the
      // sum (1 + 16777217 is 16777218, not 1 + 16777216 rounded to even) ...
      {"+@SUM(A0..A1)-16777216", {{"A0", "1"}, {"A1", "16777217"}}, "         2"},
      // ... and counted when it is not 0, however small.
      {"+@COUNT(A0..A1)", {{"A0", "1E-50"}}, "         1"},
      // Cells whose sum passes the single range: only the sum overflows.
      {"+@MAX(A0..A1)", {{"A0", "2E38"}, {"A1", "2E38"}}, "     2E+38"},
      {"+@MIN(A0..A1)", {{"A0", "2E38"}, {"A1", "2E38"}}, "     2E+38"},
      {"+@COUNT(A0..A1)", {{"A0", "2E38"}, {"A1", "2E38"}}, "         2"},
      {"+@LEN(A0..A1)", {{"A0", "2E38"}, {"A1", "2E38"}}, "        20"},
      {"+@COUNT(A0..A1)", {{"A0", "1E39"}}, "         1"},
      {"+@SUM(A0..A1)", {{"A0", "2E38"}, {"A1", "2E38"}}, "ERROR", "Evaluation error"},
      {"+@MAX(A0..A1)", {{"A0", "1E39"}}, "ERROR", "Evaluation error"},
  };
  for (const FunctionCase& c : cases) check(c);
}

TEST_F(Functions, CountTakesABareZeroOnly) {
  text("A0") = "0";               // as read from a file
  text("A1") = padCellText("0");  // as typed
  text("A2") = padCellText("0.0");
  evaluate("+@COUNT(A0..A2)");
  EXPECT_EQ(text("Y75"), "         1");
}

TEST_F(Functions, WithoutArgumentLists) {
  const FunctionCase cases[] = {
      {"+@PI", {}, "  3.141593"},
      {"+@PI*2", {}, "  6.283185"},
      {"+2*@PI", {}, "  6.283185"},
      {"+@VERSION", {}, "       1.1"},
  };
  for (const FunctionCase& c : cases) check(c);
}

TEST_F(Functions, MemoryIsTheTextSpaceLeft) {
  evaluate("+@MEMORY", "A0");
  evaluate("+@MEMORY", "A0");  // now counting its own ten-character text
  const float fresh = static_cast<float>(std::stod(text("A0")));
  setText("B0", std::string(200, 'x'));
  evaluate("+@MEMORY", "A0");
  EXPECT_EQ(static_cast<float>(std::stod(text("A0"))), fresh - 200);
  EXPECT_GT(fresh, 60000);
}

TEST_F(Functions, SoundRingsAndGivesItsFrequency) {
  evaluate("+@SOUND(440,2)+1");
  EXPECT_EQ(text("Y75"), "       441");
  ASSERT_EQ(display.tones.size(), 1u);
  EXPECT_EQ(display.tones[0], std::make_pair(440, 2));
  EXPECT_EQ(display.errorTones, 0) << "nothing else rings";
  check({"+@SOUND(10,2)", {}, "ERROR", "Evaluation error"});
}

TEST_F(Functions, ColourTakesOneSlotAndWaitsForSuccess) {
  const char* forms[] = {"+@COLOR(A1,14)", "+@COLOR(A1..14)", "+@COLOR(A1,B14)"};
  for (const char* formula : forms) {
    SCOPED_TRACE(formula);
    sheet.attr(1, 0) = 4.07f;
    evaluate(std::string(formula) + "+1");
    EXPECT_EQ(text("Y75"), "        15");
    EXPECT_FLOAT_EQ(sheet.attr(1, 0), 4.14f);
  }
  sheet.attr(1, 0) = 1.07f;
  check({"+@COLOR(A1,14)+@SQRT(-1)", {}, "ERROR", "Evaluation error"});
  EXPECT_FLOAT_EQ(sheet.attr(1, 0), 1.07f) << "a failed formula colours nothing";
  check({"+@COLOR(A1)", {}, "ERROR", "Wrong number of arguments"});
  check({"+@COLOR(A1,40)", {}, "ERROR", "Incorrect values"});
  check({"+@COLOR(Z1,4)", {}, "ERROR", "Evaluation error"});
}

TEST_F(Functions, IterShowsItsValuesAndTakesOneSlot) {
  setText("A5", "12.5");
  setText("B5", "12.49");
  evaluate("+@ITER(A5,B5,.05)*2");
  EXPECT_EQ(text("Y75"), "        25");
  ASSERT_EQ(display.iterations.size(), 1u) << "row 3 shows the values";
  EXPECT_FLOAT_EQ(display.iterations[0].newValue, 12.5f);
  EXPECT_FLOAT_EQ(display.iterations[0].oldValue, 12.49f);
  EXPECT_FLOAT_EQ(display.iterations[0].tolerance, .05f);
  EXPECT_EQ(state.iterateAgain, 0);
  evaluate("+@ITER(A5,B5,.001)");
  EXPECT_EQ(state.iterateAgain, 1);
}

TEST_F(Functions, CurveNeedsAFit) {
  check({"+@CURVE(2)+1", {}, "ERROR", "Not all data defined"});
  ASSERT_FALSE(display.reported.empty());
  EXPECT_EQ(display.reported.back().substr(0, 22), " Not all data defined ");

  fit.fitCurrent = true;
  fit.fitDegree = 2;
  fit.fitCoefficients = {1, 2, 3};
  fit.fitType = 1;
  check({"+@CURVE(2)+1", {}, "        18"});  // 1 + 2*2 + 3*4, then + 1
  fit.fitCurrent = true;
  fit.fitType = 3;
  check({"+@CURVE(A1)", {{"A1", "0"}}, "  2.718282"});  // e to the power 1
  fit.fitCurrent = true;
  fit.fitType = 2;
  check({"+@CURVE(A1)", {{"A1", "1"}}, "         1"});  // in LN(x): the constant term
  fit.fitCurrent = true;
  check({"+@CURVE(A1)", {{"A1", "0"}}, "ERROR", "Evaluation error"});
  fit.fitCurrent = true;
  check({"+@CURVE(A1)", {}, "ERROR", "EMPTY CELL"});
  fit.fitCurrent = true;
  check({"+@CURVE(1,2)", {}, "ERROR", "Wrong number of arguments"});
}

TEST_F(Functions, WalkAndEvaluatorErrors) {
  const FunctionCase cases[] = {
      {"+2*3", {}, "         6"},
      {"-1/4", {}, "      -.25"},
      {".5", {}, "        .5"},
      {"+12345678", {}, " 1.234568E+07"},
      {"+2A", {}, "ERROR", "ERROR"},
      {"+2,3", {}, "ERROR", "ERROR"},
      {"+(2", {}, "  no calc ", "Evaluation error"},
      {"+1/0", {}, "  no calc ", "Evaluation error"},
      {"+A1B1", {{"A1", "1"}, {"B1", "2"}}, "  no calc ", "Evaluation error"},
      {"+A1@PI", {{"A1", "1"}, {"P0", "2"}}, "  no calc ", "Evaluation error"},  // the walk reads P0 too
      {"+1|2", {}, "ERROR", "ERROR"},
      {"+1E30*1E30", {}, "ERROR", "Evaluation error"},  // beyond single precision
      {"+A1*A1", {{"A1", "1E30"}}, "ERROR", "Evaluation error"},
      {"+A1", {{"A1", "1E99"}}, "ERROR", "Evaluation error"},
  };
  for (const FunctionCase& c : cases) check(c);
}

TEST_F(Functions, FiftyOperandsAtMost) {
  std::string formula = "+1";
  for (int i = 0; i < 49; ++i) formula += "+1";  // with the "0" in front, 51 operands
  check({formula.c_str(), {}, "ERROR", "Formula too long"});
}

TEST_F(Functions, SteamCalls) {
  const FunctionCase cases[] = {
      {"+P@TSAT(710)", {}, "ERROR", "Incorrect values"}, {"+T@PSAT(0)", {}, "ERROR", "Incorrect values"},
      {"+T@PSAT(-5)", {}, "ERROR", "Incorrect values"},  {"+S@SV(1.7,6)", {}, "ERROR", "Incorrect values"},
      {"+H@ABCDEFG(1)", {}, "ERROR", "ERROR"},           {"+H@PX(1,2)", {}, "ERROR", "Incorrect values"},
      {"+H@PT(100)", {}, "ERROR", "Incorrect values"},   {"+H@PT(A1,500)", {}, "ERROR", "EMPTY CELL"},
      {"+H@PT(100,500", {}, "ERROR", "ERROR"},
  };
  for (const FunctionCase& c : cases) check(c);
}

TEST_F(Functions, SteamCallValues) {
  const struct {
    const char* formula;
    double value, tolerance;
  } cases[] = {
      {"+P@TSAT(705.4448)", 3203.6, 0.01},  // the critical pressure
      {"+T@PSAT(14.696)", 212, 0.05},
      {"+H@PSATV(100)", 1187.5, 1},
      {"+V@PH(1000,1300)", 0.6, 0.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    ASSERT_EQ(evaluate(c.formula), EvaluationOutcome::Stored);
    EXPECT_NEAR(std::stod(text("Y75")), c.value, c.tolerance);
  }
  ASSERT_EQ(evaluate("+P@TSAT(705.4448)"), EvaluationOutcome::Stored);
  EXPECT_EQ(text("Y75"), "    3203.6");
}

TEST_F(Functions, SteamCallTakesOneSlotWhateverItsArguments) {
  evaluate("+H@PT(100,500)", "A0");
  const double h = std::stod(text("A0"));
  EXPECT_GT(h, 1200);
  EXPECT_LT(h, 1300);
  evaluate("+H@PT(100,500,7)", "A1");
  EXPECT_EQ(text("A1"), text("A0"));
  evaluate("+H@PT(100,500,7)*2-A0", "A2");
  EXPECT_EQ(std::stod(text("A2")), std::stod(text("A0")));
}

TEST_F(Functions, TurbineCalls) {
  const FunctionCase cases[] = {
      {"+@GE_ML_B(500000)", {}, "      1630"},
      {"+@GE_ML_B(500000)*2", {}, "      3260"},
      {"+@GE_ML_B(1,2)", {}, "ERROR", "Wrong number of arguments"},
      {"+@GE_ML_B(A1)", {}, "ERROR", "EMPTY CELL"},
      // A strict call counts first: the unread last argument is missing.
      {"+@GE_ML_B(500000", {}, "ERROR", "Wrong number of arguments"},
      {"+@ELEP(2400,1000,600", {}, "ERROR", "Wrong number of arguments"},
      {"+@GE_HPELH(100,1300,1.6,1300,1.7)", {}, "ERROR", "Incorrect values"},
      {"+@GE_RHS(1,2,3,4,5,1234)", {}, "ERROR", "ERROR"},
      {"+@GE_IPS(1,1,.2,1)", {}, "ERROR", "Evaluation error"},  // the logarithm of A3/A4 - 0.3
  };
  for (const FunctionCase& c : cases) check(c);
}

TEST_F(Functions, BucketLengthMessageIsTheReportsReason) {
  evaluate("+@UEEP(1000000,1.5,1000,1000,24,100)");
  EXPECT_EQ(text("Y75"), "ERROR");
  const std::string report = " Error in Last-Stage Bucket Length.  24  inch Bucket not available. in Formula ";
  EXPECT_EQ(display.bucketLengths,
            std::vector<std::string>{"Error in Last-Stage Bucket Length.  24  inch Bucket not available."});
  EXPECT_EQ(display.reported, std::vector<std::string>{report}) << "rows 1 and 3 show the report";
}

}  // namespace
}  // namespace tg::testing
