// The progress line of a case table: what it says, at most four times a
// second, written over in place and wiped so that nothing of it stays.
#include "app/case_progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tg {
namespace {

// Checks the text that progressLine makes from counts and seconds, then when CaseProgress writes
// it to a stream. The tests hand CaseProgress a clock they control, so elapsed time is exact and
// no test waits.
TEST(CaseProgress, TheLineSaysTheCasesTheRateAndTheTimeLeft) {
  // The time left is the remaining cases over the rate: 5000 in 2 seconds is 2500 a second, and
  // 95000 more take 38 seconds. With no case done there is no rate, so both parts are left out.
  const struct {
    std::size_t done, total;
    double seconds;
    const char* line;
  } cases[] = {
      {0, 100000, 0, "  0 of 100000 cases"},
      {0, 100000, 3, "  0 of 100000 cases"},
      {5000, 100000, 2, "  5000 of 100000 cases  2500 a second  0:38 left"},
      {100, 100000, 1, "  100 of 100000 cases  100 a second  16:39 left"},
      {1, 100000, 1, "  1 of 100000 cases  1 a second  27:46:39 left"},
      {100000, 100000, 12.5, "  100000 of 100000 cases  8000 a second  0:00 left"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(progressLine(c.done, c.total, c.seconds), c.line);
  }
}

TEST(CaseProgress, ShownAtMostFourTimesASecondAndWipedAtTheEnd) {
  std::ostringstream out;
  double now = 10;
  CaseProgress progress(&out, 100, [&] { return now; });
  progress.update(1);
  EXPECT_EQ(out.str(), "") << "not before a quarter of a second";
  now = 10.5;
  progress.update(50);
  EXPECT_EQ(out.str(), "\r  50 of 100 cases  100 a second  0:01 left");
  now = 10.6;
  progress.update(60);
  EXPECT_EQ(out.str(), "\r  50 of 100 cases  100 a second  0:01 left") << "too soon";
  now = 11;
  // This writes a rate of 100 a second, one character longer than the 50 a second written at 12.
  progress.update(100);
  out.str("");
  now = 12;
  progress.update(100);
  const std::string last = "  100 of 100 cases  50 a second  0:00 left";
  EXPECT_EQ(out.str(), "\r" + last + " ") << "a blank over what the longer line before left";
  out.str("");
  progress.wipe();
  EXPECT_EQ(out.str(), "\r" + std::string(last.size(), ' ') + "\r");
  out.str("");
  // The first wipe leaves no line on show, so a second one writes nothing.
  progress.wipe();
  EXPECT_EQ(out.str(), "") << "nothing to wipe";
}

TEST(CaseProgress, NothingWithoutAStream) {
  int calls = 0;
  CaseProgress progress(nullptr, 10, [&] { return ++calls; });
  progress.update(5);
  progress.wipe();
  // The clock counts its own calls, so zero shows that it isn't even read without a stream.
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tg
