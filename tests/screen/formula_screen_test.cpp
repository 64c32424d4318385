// The formula engine's display on the console: where the error report, the
// bucket-length message and the @ITER line are shown, and row 1 of the
// report holding one reason at a time. What the engine asks it to show is
// tested on the engine alone (tests/formula/).
#include "screen/formula_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>


#include "support/scenario.h"

namespace tg::testing {
namespace {

TEST(FormulaScreen, AReportShowsOnRow3AndEndsInColumn79OfRow1) {
  const FormulaError errors[] = {
      {FormulaErrorReason::Error},
      {FormulaErrorReason::EmptyCell},
      {FormulaErrorReason::BadCellRef},
      {FormulaErrorReason::WrongArgumentCount},
      {FormulaErrorReason::IncorrectValues},
      {FormulaErrorReason::EvaluationError},
      {FormulaErrorReason::NotAllDataDefined},
  };
  for (const FormulaError& error : errors) {
    const std::string message = formulaErrorText(error);
    SCOPED_TRACE(message);
    Scenario s;
    FormulaScreen screen(s.program.ui);
    screen.formulaError(error);
    EXPECT_EQ(s.row(3).substr(0, message.size()), message);
    EXPECT_EQ(s.row(1).substr(static_cast<std::size_t>(formulaErrorColumn(error) - 1), message.size()), message);
    EXPECT_EQ(s.row(1).substr(79 - message.size(), message.size()), message);
  }
}

TEST(FormulaScreen, AnEvaluatorErrorLeavesRow3Alone) {
  Scenario s;
  FormulaScreen screen(s.program.ui);
  const std::string row3 = s.row(3);
  screen.evaluatorError({FormulaErrorReason::EvaluationError});
  EXPECT_EQ(s.row(3), row3) << "row 3 shows nothing";
}

TEST(FormulaScreen, TheBucketLengthMessageIsTheReportsReason) {
  Scenario s;
  FormulaScreen screen(s.program.ui);
  const FormulaError error{FormulaErrorReason::BucketLengthUnavailable, 24};
  const std::string reason = "Error in Last-Stage Bucket Length.  24  inch Bucket not available.";
  screen.bucketLengthUnavailable(error);
  EXPECT_EQ(s.row(3).substr(0, reason.size()), reason);
  screen.formulaError(error);
  const std::string report = " " + reason + " in Formula ";
  EXPECT_EQ(s.row(3).substr(0, report.size()), report);
  EXPECT_EQ(s.row(1).substr(0, report.size()), report);
}

// A headless platform on which a sweep's progress is due at every
// `every`-th step only, as on the terminal, where it goes by the clock.
class SeldomDue : public HeadlessPlatform {
 public:
  explicit SeldomDue(int every) : every_(every) {}

 protected:
  bool progressDueNow() override { return ++steps_ % every_ == 0; }

 private:
  int every_;
  int steps_ = 0;
};

// F9 shows the progress line only at the steps that are due; a line not
// shown waits until something else is written on row 3 or the sweeps end,
// so row 3 always ends as when every line was shown: a report shorter than
// the line leaves the line's end beside it.
TEST(FormulaScreen, ProgressAtSomeStepsEndsAsProgressAtEvery) {
  const FormulaError error{FormulaErrorReason::EmptyCell};
  const struct {
    const char* what;
    std::function<void(FormulaScreen&)> last;
  } cases[] = {
      {"the sweeps end", [](FormulaScreen& screen) { screen.recalculationEnded(); }},
      {"a report", [&](FormulaScreen& screen) { screen.formulaError(error); }},
      {"a bucket length", [&](FormulaScreen& screen) { screen.bucketLengthUnavailable(error); }},
  };
  const std::string formulas[] = {"+A0*2", "+@SUM(A0..A1)*1.0001+1", "+H@PT(B2,900)+@GE_IPS(4000000,1.5,20,100)"};
  for (const auto& c : cases) {
    for (int every : {2, 3, 1000}) {
      SCOPED_TRACE(std::string(c.what) + ", due at one step in " + std::to_string(every));
      HeadlessPlatform always;
      SeldomDue seldom(every);
      Program everyStep(always), someSteps(seldom);
      std::string rows[2];
      int n = 0;
      for (Program* p : {&everyStep, &someSteps}) {
        FormulaScreen screen(p->ui);
        for (int cell = 0; cell < 7; ++cell) {
          EXPECT_FALSE(screen.stopRequested());
          screen.progress(cell, 0, formulas[(7 - cell) % 3]);
        }
        c.last(screen);
        rows[n++] = p->ui.console.rowText(3);
      }
      EXPECT_EQ(rows[1], rows[0]);
    }
  }
}

TEST(FormulaScreen, ASoundRingsOnThePlatform) {
  Scenario s;
  FormulaScreen screen(s.program.ui);
  screen.tone(440, 2);
  ASSERT_EQ(s.platform.tones().size(), 1u);
  EXPECT_EQ(s.platform.tones()[0], std::make_pair(440, 2));
}

TEST(FormulaScreen, IterationShowsItsValuesOnRow3) {
  Scenario s;
  FormulaScreen screen(s.program.ui);
  screen.iteration(12.5f, 12.49f, .05f);
  EXPECT_EQ(s.row(3).substr(0, 37), "v1= 12.5  v2= 12.49  Tolerance= .05  ");
}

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
