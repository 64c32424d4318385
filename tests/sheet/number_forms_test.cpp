#include "sheet/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "sheet/text_value.h"

namespace tg {
namespace {

TEST(NumberForms, IntegerTextHasASignPosition) {
  EXPECT_EQ(integerText(123), " 123");
  EXPECT_EQ(integerText(-5), "-5");
  EXPECT_EQ(integerText(0), " 0");
  EXPECT_EQ(integerText(-32768), "-32768");
}

TEST(NumberForms, DecimalTextWithSixteenDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      // Fixed form: no "0" before the point, no point for whole values.
      {1234.5, " 1234.5"},
      {0.25, " .25"},
      {-3, "-3"},
      {0, " 0"},
      {-0.0, " 0"},
      {41689, " 41689"},
      {0.30000000000000004, " .3"},
      {-0.001, "-.001"},
      {1e15, " 1000000000000000"},
      {9999999999999998, " 9999999999999998"},
      // Rounding to 16 digits carries into a new leading digit.
      {9999999999999999.0, " 1E+16"},
      // Beyond the fixed form: the exponent form.
      {1e20, " 1E+20"},
      {1.5e300, " 1.5E+300"},
      {1.5e-20, " 1.5E-20"},
      // The double nearest 1E-20 lies below it in the 17th digit.
      {1e-20, " 9.999999999999999E-21"},
      {-2.5e-17, "-2.5E-17"},
      {1.7976931348623157e308, " 1.797693134862316E+308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(decimalText(c.value, 16), c.text);
  }
}

TEST(NumberForms, DecimalTextReadsBackAsTheRoundedValue) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int i = 0; i < 2000; ++i) {
    double v = mantissa(random) * std::pow(10.0, exponent(random));
    std::string text = decimalText(v, 16);
    SCOPED_TRACE(text);
    EXPECT_NEAR(textValue(text), v, std::fabs(v) * 1e-15);
  }
}

}  // namespace
}  // namespace tg
