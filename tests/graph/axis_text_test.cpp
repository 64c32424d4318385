// The "##.##" tick labels and the scale notes.
#include "graph/axis_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tg {
namespace {

TEST(TickLabelTest, TwoPlacesTwoDecimalsRounded) {
  struct Case {
    float value;
    const char* label;
  } cases[] = {
      // fits
      {0, " 0.00"},
      {0.78125f, " 0.78"},
      {1.5625f, " 1.56"},
      {3.125f, " 3.13"},    // a true half rounds away from zero
      {0.005f, " 0.00"},    // 0.005 as a float is just below the half
      {5, " 5.00"},
      {10, "10.00"},
      {99.99f, "99.99"},
      {-3.5f, "-3.50"},
      {-9.994f, "-9.99"},
      {-0.001f, " 0.00"},   // rounds to zero: no sign
      {-0.4f, "-0.40"},
      // does not fit: the whole number after "%"
      {99.995f, "%99.995"},  // rounds to 100.00
      {100, "%100"},
      {123.456f, "%123.456"},
      {-10, "%-10"},
      {-9.996f, "%-9.996"},
      {-1000, "%-1000"},
      {1e8f, "%1E+08"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value));
    EXPECT_EQ(tickLabel(c.value), c.label);
  }
}

TEST(ScaleTest, ExponentOfTheAxisMaximumAndItsNote) {
  struct Case {
    float axisMax;
    int exponent;
  } cases[] = {{50, 1}, {7.8125f, 0}, {1, 0}, {10, 1}, {36, 1}, {0.5f, -1}, {0.1f, -1},
               {0.099f, -2}, {1000, 3}, {0.001f, -3}, {-10, 1}, {-0.5f, -1}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.axisMax));
    EXPECT_EQ(scaleExponent(c.axisMax), c.exponent);
  }
  EXPECT_EQ(scaleNote('X', 1), "X-scale Times 10E  1");
  EXPECT_EQ(scaleNote('Y', 3), "Y-scale Times 10E  3");
  EXPECT_EQ(scaleNote('X', -1), "X-scale Times 10E -1");
  EXPECT_EQ(scaleNote('Y', 12), "Y-scale Times 10E 12");
  EXPECT_EQ(scaleNote('Y', -12), "Y-scale Times 10E-12");
}

}  // namespace
}  // namespace tg
