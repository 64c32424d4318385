// The report picture's axes: 1-2-5 steps fitted to the data, at most eight
// of them, and the numbers written as a report writes them.
#include "graph/report_axis.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(ReportAxis, StepsOfOneTwoOrFiveFittedToTheData) {
  struct Case {
    double lo, hi;
    double min, max, step;
  } cases[] = {
      {100, 350, 100, 350, 50},       // the heat-rate loads: no third of the chart empty
      {9020, 9800, 9000, 9800, 100},  // heat rates
      {996.78, 1519.55, 900, 1600, 100},
      {1.5332, 1.8140, 1.5, 1.85, 0.05},
      {0, 50, 0, 50, 10},
      {-3, 17, -5, 20, 5},
      {0.0012, 0.0013, 0.0012, 0.0013, 0.00002},
      {3000000, 4244201, 3000000, 4400000, 200000},
      {-10, 0, -10, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lo << ".." << c.hi);
    const ReportAxis axis = reportAxis(c.lo, c.hi);
    EXPECT_NEAR(axis.min, c.min, c.step * 1e-6);
    EXPECT_NEAR(axis.max, c.max, c.step * 1e-6);
    EXPECT_NEAR(axis.step, c.step, c.step * 1e-9);
    EXPECT_LE(axis.min, c.lo);
    EXPECT_GE(axis.max, c.hi);
    EXPECT_LE(axis.ticks.size(), 9u);
    EXPECT_GE(axis.ticks.size(), 2u);
    ASSERT_FALSE(axis.ticks.empty());
    EXPECT_NEAR(axis.ticks.front(), axis.min, c.step * 1e-6);
    EXPECT_NEAR(axis.ticks.back(), axis.max, c.step * 1e-6);
  }
}

TEST(ReportAxis, NumbersAreWrittenOut) {
  struct Case {
    double value, step;
    const char* label;
  } cases[] = {
      {1.55, 0.05, "1.55"},  {1.5, 0.05, "1.50"},          {0.5, 0.1, "0.5"},
      {1500, 100, "1500"},   {9800, 200, "9800"},          {10000, 200, "10,000"},
      {-12000, 2000, "-12,000"}, {3000000, 200000, "3,000,000"}, {1e-17, 0.1, "0.0"},
      {-1e-17, 0.5, "0.0"},  {0.00124, 0.00002, "0.00124"}, {2.5e-7, 5e-8, "2.5E-07"},
      {4e9, 1e9, "4E+09"},   {-0.2, 0.2, "-0.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(reportTickLabel(c.value, c.step), c.label);
  }
}

}  // namespace
}  // namespace tg
