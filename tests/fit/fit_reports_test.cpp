// The fit's texts as the report page shows them: the coefficient report,
// the values-and-errors table, the degree dialogue and the messages of the
// refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fit/fit_reports.h"
#include "fit/fit_test_support.h"

namespace tg {
namespace {

using fit_test::fittedState;
using fit_test::stateWithCurve;

TEST(CoefficientReport, StraightLineInFull) {
  const ReportLines expected = {
      "",
      "",
      "Polynomial Coefficients for  is  Y = F(X)",
      "",
      "",
      "Y =( 0             ) *X** 0      +",
      "   ( 2             ) *X** 1 ",
      "",
      "",
      "Correlation Coefficient =    1 ",
      "",
      "The correlation coeffieient quantifies the polynomial data fit.",
      "The closer the value is to one, the better the polynomial approximates",
      "the data. ",
      "",
      "",
      "Press any key to return to menu ...",
  };
  EXPECT_EQ(coefficientReport(fittedState({1, 2, 3}, {2, 4, 6}, kFitPolynomial, 1)), expected);
}

// The columns move with the type: "(" after "Y =" or "LN(Y) =", the power
// text and the "+" at their tab stops.
TEST(CoefficientReport, CoefficientLinesOfEachType) {
  struct Case {
    int type;
    const char* heading;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {kFitLogX,
       "Polynomial Coefficients for  is  Y = F(LN(X))",
       {"Y =( 1.5           ) *(LN(X))** 0      +", "   (-.25           ) *(LN(X))** 1 "}},
      {kFitSemiLog,
       "Polynomial Coefficients for  is  LN(Y) = F(X)",
       {"LN(Y) =( 1.5           ) *X** 0      +", "       (-.25           ) *X** 1 "}},
      {kFitLogLog,
       "Polynomial Coefficients for  is  LN(Y) = F(LN(X))",
       {"LN(Y) =( 1.5           ) *(LN(X))** 0      +", "       (-.25           ) *(LN(X))** 1 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    const ReportLines report = coefficientReport(stateWithCurve(c.type, {1.5f, -0.25f}));
    EXPECT_EQ(report[2], c.heading);
    EXPECT_EQ(std::vector<std::string>(report.begin() + 5, report.begin() + 7), c.lines);
  }
}

TEST(CoefficientReport, LogLogDegreeTwo) {
  const ReportLines report = coefficientReport(stateWithCurve(kFitLogLog, {1.5f, -0.25f, 0.125f}));
  const std::vector<std::string> lines(report.begin() + 5, report.begin() + 8);
  EXPECT_EQ(lines, (std::vector<std::string>{"LN(Y) =( 1.5           ) *(LN(X))** 0      +",
                                             "       (-.25           ) *(LN(X))** 1      +",
                                             "       ( .125          ) *(LN(X))** 2 "}));
  EXPECT_EQ(report[8], "");
}

TEST(CoefficientReport, NumbersInTheProgramsNumberText) {
  FitState state = stateWithCurve(kFitPolynomial, {-1.234567e-05f, 12345678, 0.5f});
  state.fitCorrelation = 0.9876543f;
  const ReportLines report = coefficientReport(state);
  EXPECT_EQ(report[5], "Y =(-1.234567E-05  ) *X** 0      +");
  EXPECT_EQ(report[6], "   ( 1.234568E+07  ) *X** 1      +");
  EXPECT_EQ(report[7], "   ( .5            ) *X** 2 ");
  EXPECT_EQ(report[10], "Correlation Coefficient =    .9876543 ");
}

TEST(ValuesReport, OneLinePerPointInTheScientificPattern) {
  FitState state = fittedState({1, 2, 3, 4}, {1, 0, 3, 3}, kFitPolynomial, 1);
  const ReportLines report = valuesReport(state);
  ASSERT_EQ(report.size(), 1u + 4 + 3);
  EXPECT_EQ(report[0], "      X             Y            Y CAL.    PCNT. ERROR");
  // The line -.5 + .9 X: at X = 1 the fit gives .4 against 1, -60 percent;
  // the Y of 0 has no percent error.
  EXPECT_EQ(report[1], " 1.00000E+00   1.00000E+00   4.00000E-01  -6.00000E+01");
  EXPECT_EQ(report[2], " 2.00000E+00   0.00000E+00   1.30000E+00   0.00000E+00");
  EXPECT_EQ(report[4], " 4.00000E+00   3.00000E+00   3.10000E+00   3.33333E+00");
  EXPECT_EQ(std::vector<std::string>(report.end() - 3, report.end()),
            (std::vector<std::string>{"", "", "Press any key for main menu ..."}));
}

TEST(FitReports, WithoutACurrentFitNotAllDataDefined) {
  FitState state = fittedState({1, 2, 3}, {2, 4, 6}, kFitPolynomial, 1);
  state.fitCurrent = false;
  EXPECT_EQ(coefficientReport(state), ReportLines{" Not all data defined "});
  EXPECT_EQ(valuesReport(state), ReportLines{" Not all data defined "});
}

TEST(DegreeDialogue, NamesThePointCount) {
  const ReportLines expected = {
      "",
      "The designated degree of the polynomial function must be",
      "an integer from 1 to 10 which is less than ( 2 ) the",
      "number of data points. To continue execution, enter a value",
      "which satisfies this criteria.",
      "",
  };
  EXPECT_EQ(degreeDialogueLines(2), expected);
  const FitResult asked = curveFit(std::vector<float>{1, 2}, std::vector<float>{1, 2}, kFitPolynomial, 2);
  EXPECT_EQ(fitFailureLines(asked), expected);
  EXPECT_EQ(kNewDegreePrompt, "New Polynomial Degree ");
}

TEST(FitFailureLines, EachRefusalHasItsMessage) {
  struct Case {
    FitOutcome outcome;
    int type, points, yCount;
    ReportLines lines;
  };
  const Case cases[] = {
      {FitOutcome::PointCount, 1, 51, 51,
       {"The input data must consists of at least two ordered pairs,", "but not more than fifty.",
        "THUS, you must revise your data.", "ERROR IN CFIT LINE 150 CALLED"}},
      {FitOutcome::CountsDiffer, 1, 5, 4, {"The X and Y data differ in number: 5 X values, 4 Y values."}},
      {FitOutcome::Logarithm, 3, 5, 5,
       {"Because Logrithms are not defined for numbers less than zero,",
        "the designated LOG plot cannot fit the data points.", "", "", "ERROR IN CFIT LINE 400 CALLED"}},
      {FitOutcome::BeyondSingle, 1, 5, 5, {"Degree of Polynomial causes values larger than E+35"}},
      {FitOutcome::Singular, 1, 5, 5, {" ***** ERROR IN MATRIX ***** "}},
      // The top line says the fit is too ill-conditioned; no digits follow.
      {FitOutcome::IllConditioned, 1, 11, 11,
       {"Too ill-conditioned: the coefficients cannot be given to single precision.",
        "Choose a lower degree, or measure X from a value near the middle of its range."}},
      {FitOutcome::IllConditioned, 4, 11, 11,
       {"Too ill-conditioned: the coefficients cannot be given to single precision.",
        "Choose a lower degree, or divide X by a value near the middle of its range."}},
      {FitOutcome::NotAllDataDefined, 0, 0, 0, {" Not all data defined "}},
      {FitOutcome::Fitted, 1, 3, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.empty() ? "fitted" : c.lines.front());
    FitResult result;
    result.outcome = c.outcome;
    result.type = c.type;
    result.pointCount = c.points;
    result.yCount = c.yCount;
    EXPECT_EQ(fitFailureLines(result), c.lines);
  }
}

// Every text fits the 80 columns of the report page.
TEST(FitReports, LinesFitEightyColumns) {
  std::vector<ReportLines> texts = {
      coefficientReport(stateWithCurve(kFitLogLog, std::vector<float>(11, -1.234567e-05f))),
      valuesReport(fittedState({-1.5e-20f, 2, 3e30f}, {-4e-30f, 5, 6e20f}, kFitPolynomial, 1)),
      degreeDialogueLines(50),
  };
  for (FitOutcome outcome : {FitOutcome::PointCount, FitOutcome::CountsDiffer, FitOutcome::Logarithm,
                             FitOutcome::BeyondSingle, FitOutcome::Singular, FitOutcome::IllConditioned}) {
    FitResult result;
    result.outcome = outcome;
    result.pointCount = 75;
    result.yCount = 75;
    texts.push_back(fitFailureLines(result));
  }
  for (const ReportLines& text : texts)
    for (const std::string& line : text) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
}  // namespace tg
