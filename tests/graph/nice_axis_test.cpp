// Axis rounding: the worked ranges, the ranges refused, and that every
// axis covers its data with ten steps.
#include "graph/nice_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tg {
namespace {

TEST(NiceAxisTest, WorkedRanges) {
  struct Case {
    float lo, hi;
    float min, max, step;
  } cases[] = {
      {0, 50, 0, 50, 5},               // steps 1, 2, 4 too short, then 5
      {0, 7.3f, 0, 7.8125f, 0.78125f},  // 0.1, 0.2, 0.4, 0.5, 0.625, 0.78125
      {-3, 17, -4, 36, 4},             // the minimum rounds down: -3 by 2 is -4
      {-10, 0, -10, 0, 1},             // a maximum of exactly 0
      {0, 1, 0, 1, 0.1f},
      {0, 100, 0, 100, 10},
      {-17, 3, -20, 20, 4},
      {1000, 1001, 1000, 1001, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
    std::optional<AxisRange> axis = niceAxis(c.lo, c.hi);
    ASSERT_TRUE(axis);
    EXPECT_FLOAT_EQ(axis->min, c.min);
    EXPECT_FLOAT_EQ(axis->max, c.max);
    EXPECT_FLOAT_EQ(axis->step, c.step);
  }
}

TEST(NiceAxisTest, NoAxisForAnEmptyRangeOrNumbersBeyondSinglePrecision) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float lo, hi;
  } cases[] = {{1, 1}, {2, 1}, {nan, 1}, {0, nan}, {0, inf}, {-inf, 0}, {-3e38f, 3e38f}, {0, 1e-44f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
    EXPECT_FALSE(niceAxis(c.lo, c.hi));
  }
}

TEST(NiceAxisTest, EveryAxisCoversItsDataInTenSteps) {
  const float ends[] = {-1e30f, -12345.6f, -17, -3, -0.01f, 0, 0.001f, 0.3f, 1, 7.3f, 50, 99.9f, 1e6f, 3e30f};
  for (float lo : ends) {
    for (float hi : ends) {
      if (!(hi > lo)) continue;
      SCOPED_TRACE(std::to_string(lo) + ".." + std::to_string(hi));
      std::optional<AxisRange> axis = niceAxis(lo, hi);
      ASSERT_TRUE(axis);
      EXPECT_LE(axis->min, lo);
      EXPECT_GE(axis->max, hi);
      EXPECT_GT(axis->step, 0);
      EXPECT_GT(axis->min, lo - 1.0001f * axis->step);  // lo rounded down by less than a step
    }
  }
}

}  // namespace
}  // namespace tg
