#include "sheet/cell_display.h"

#include <gtest/gtest.h>

#include "sheet/sheet.h"

namespace tg {
namespace {

struct DisplayCase {
  const char* text;
  int format;
  const char* shown;  // nullptr: shown as a label
};

TEST(CellDisplay, NumbersInTheirFormats) {
  const DisplayCase cases[] = {
      // Format 1 "###,###.##" and its strict bounds.
      {"0", 1, " 0.000E+00 "},
      {"0.05", 1, " 5.000E-02 "},
      {"0.1", 1, " 1.000E-01 "},
      {"0.5", 1, "      0.50 "},
      {"123", 1, "    123.00 "},
      {"12E3", 1, " 12,000.00 "},
      {"999999.5", 1, "999,999.50 "},
      {"1000000", 1, " 1.000E+06 "},
      {"-99999", 1, "-99,999.00 "},
      {"-100000", 1, "-1.000E+05 "},
      {"1234567", 1, " 1.235E+06 "},
      {"-0.00012", 1, "-1.200E-04 "},
      // Texts starting with "/" or "," count as numeric and read as 0.
      {"/5", 1, " 0.000E+00 "},
      {",5", 1, " 0.000E+00 "},
      // Format 2 "##,###,###".
      {"1", 2, " 1.000E+00 "},
      {"2", 2, "         2 "},
      {"1234567", 2, " 1,234,567 "},
      {"-5", 2, "        -5 "},
      {"99999992", 2, "99,999,992 "},
      // Halves round away from zero, in every fixed pattern.
      {"2.5", 2, "         3 "},
      {"3.5", 2, "         4 "},
      {"-2.5", 2, "        -3 "},
      {"0.125", 1, "      0.13 "},
      {"-0.375", 1, "     -0.38 "},
      {"0.0625", 3, "     0.063 "},
      // Values near the top of each range still fit the field.
      {"999999.94", 1, "999,999.94 "},
      {"-99999.995", 1, "-99,999.99 "},
      {"999999.94", 3, "999999.940 "},
      // Formats 1 and 3 show the double the text reads as: no digit of the
      // single precision's rounding shows.
      {"40000.1", 3, " 40000.100 "},
      {"-99999.9", 3, "-99999.900 "},
      {"654321.37", 1, "654,321.37 "},
      {"999999.97", 1, "999,999.97 "},
      {"0.100000001", 1, "      0.10 "},
      {"0.0010000001", 3, "     0.001 "},
      // Format 2 rounds to single precision first.
      {"99999999.5", 2, " 1.000E+08 "},
      // Format 3 "######.###".
      {"3.14159", 3, "     3.142 "},
      {"0.001", 3, " 1.000E-03 "},
      // The exponent pattern rounds halves away from zero too.
      {"12345000", 1, " 1.235E+07 "},
      {"-1000500", 1, "-1.001E+06 "},
      {"9999500", 1, " 1.000E+07 "},
      {"99999.96E6", 1, " 1.000E+11 "},
      {"1.00049999E9", 2, " 1.000E+09 "},
      // Three exponent digits take the trailing blank, never the next cell.
      {"1E100", 1, " 1.000E+100"},
      {"-1E-100", 2, "-1.000E-100"},
      {"1E-310", 3, " 1.000E-310"},
      {"4.9E-324", 1, " 4.941E-324"},
      {"1.7976931348623157E308", 2, " 1.798E+308"},
      // Beyond double precision: the text shows as typed.
      {"1E400", 1, nullptr},
      {"-1E400", 2, nullptr},
      {"123456789012E400", 4, nullptr},
      // GENERAL: texts up to ten characters show as typed.
      {"12345678901", 4, " 1.235E+10 "},
      {"1234567890", 4, nullptr},
      {"00000000000", 4, nullptr},
      // Labels in any format.
      {"Total", 1, nullptr},
      {"", 1, nullptr},
      {"          ", 2, nullptr},
      // Any other format code shows as format 1.
      {"123", 0, "    123.00 "},
      {"123", 7, "    123.00 "},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in format " + std::to_string(c.format));
    auto shown = numericDisplay(c.text, c.format);
    if (c.shown == nullptr) {
      EXPECT_FALSE(shown.has_value()) << *shown;
    } else {
      ASSERT_TRUE(shown.has_value());
      EXPECT_EQ(*shown, c.shown);
      EXPECT_EQ(shown->size(), 11u);
    }
  }
}

}  // namespace
}  // namespace tg
