// The "##.#####^^^^" pattern of the values table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fit/scientific_text.h"

namespace tg {
namespace {

TEST(ScientificText, SignDigitPointFiveDecimalsAndExponent) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0, " 0.00000E+00"},
      {-0.0f, " 0.00000E+00"},
      {1, " 1.00000E+00"},
      {1234.5f, " 1.23450E+03"},
      {-1234.5f, "-1.23450E+03"},
      {0.1f, " 1.00000E-01"},
      {-0.000015f, "-1.50000E-05"},
      {12.25f, " 1.22500E+01"},
      // A dropped 5 rounds away from zero (half-even would give ...56).
      {1234565, " 1.23457E+06"},
      {-1234565, "-1.23457E+06"},
      {1234564, " 1.23456E+06"},
      // The carry reaches the first digit and the exponent.
      {9999995, " 1.00000E+07"},
      {-0.99999952f, "-1.00000E+00"},
      // The ends of the single range.
      {std::numeric_limits<float>::max(), " 3.40282E+38"},
      {std::numeric_limits<float>::min(), " 1.17549E-38"},
      {std::numeric_limits<float>::denorm_min(), " 1.40130E-45"},
      // Never produced by a fit, but visible if it were.
      {std::numeric_limits<float>::infinity(), "       ERROR"},
      {std::nanf(""), "       ERROR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(scientificText(c.value), c.text);
    EXPECT_EQ(scientificText(c.value).size(), kScientificWidth);
  }
}

}  // namespace
}  // namespace tg
