// The formula engine's display on the console: row 1 of the error report
// holds one reason at a time.
#include "screen/formula_screen.h"

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace tg::testing {
namespace {

TEST(FormulaScreen, Row1ShowsOnlyTheLatestReason) {
  Scenario s;
  FormulaScreen screen(s.program.ui);
  screen.formulaError({FormulaErrorReason::BucketLengthUnavailable, 24});
  EXPECT_EQ(s.row(1).substr(0, 36), " Error in Last-Stage Bucket Length. ");
  screen.evaluatorError({FormulaErrorReason::EvaluationError});
  const std::string message = " Evaluation error in Formula ";
  EXPECT_EQ(s.row(1), std::string(50, ' ') + message + " ");
  screen.formulaError({FormulaErrorReason::EmptyCell});
  EXPECT_EQ(s.row(1).find("Evaluation"), std::string::npos);
}

TEST(FormulaScreen, AReasonTooLongForTheRowIsCutAtItsEnd) {
  Scenario s;
  FormulaScreen screen(s.program.ui);
  screen.formulaError({FormulaErrorReason::BucketLengthUnavailable, -1.23456e-20f});
  EXPECT_EQ(s.row(1).substr(0, 20), " Error in Last-Stage");
  EXPECT_EQ(s.row(2), std::string(80, ' ')) << "nothing wraps onto row 2";
}

}  // namespace
}  // namespace tg::testing
