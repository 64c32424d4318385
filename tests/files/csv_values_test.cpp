// A block of cells as CSV: numbers in full whatever their format, labels
// without their blanks, quoting where RFC 4180 needs it, and the records
// read back by an independent reader.
#include "files/csv_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/failure.h"
#include "sheet/text_value.h"
#include "support/csv_reader.h"

namespace tg {
namespace {

using testing::CsvRecords;
using testing::readCsv;

TEST(CsvValues, EachCellGivesItsValue) {
  const struct {
    const char* text;
    float attr;
    const char* field;
  } cases[] = {
      // numbers in full, whatever the format shows
      {"  2896.176", 1.07f, "2896.176"},
      {" .3333333", 2.07f, "0.3333333"},
      {"      -.25", 3.07f, "-0.25"},
      {" 1.234568E+07", 1.07f, "12345680"},
      {" 1E-08", 1.07f, "0.00000001"},
      {"    1E+05", 1.07f, "100000"},
      {"      12E3", 1.07f, "12000"},
      {"       1D3", 1.07f, "1000"},
      {"        +5", 1.07f, "5"},
      {"        -0", 1.07f, "0"},
      {"         5", 4.07f, "5"},  // GENERAL shows it as text; it is a number
      {" 123456789", 1.07f, "123456789"},
      // labels without the blanks around them
      {"     Total", 4.07f, "Total"},
      {"  no calc ", 1.07f, "no calc"},
      {"ERROR", 1.07f, "ERROR"},
      {"     1,000", 4.07f, "\"1,000\""},
      {"       1e3", 4.07f, "1e3"},
      {"say \"hi\"", 4.07f, "\"say \"\"hi\"\"\""},
      {"      1E400", 4.07f, "1E400"},  // past double precision: shown as typed
      // nothing
      {"          ", 1.07f, ""},
      {"", 1.07f, ""},
      {"        42", 5.07f, ""},  // HIDE
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(csvValue(c.text, c.attr), c.field);
  }
}

// Every number comes out in decimals, and the text reads back as exactly the
// value it was written from, by the sheet's own reader too.
TEST(CsvValues, NumbersAreWrittenInDecimalsThatReadBackToTheSameValue) {
  const struct {
    double value;
    const char* text;  // nullptr: only the round trip is checked
  } cases[] = {
      {100000, "100000"},
      {1e-05, "0.00001"},
      {2.4e3, "2400"},
      {-0.25, "-0.25"},
      {1460.627, "1460.627"},
      {12345680, "12345680"},
      {-1.5e-20, "-0.000000000000000000015"},
      {1.2345678901234567e23, "123456789012345670000000"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-0.0, "0"},
      {3.4028234663852886e38, nullptr},  // the largest single
      {1.401298464324817e-45, nullptr},  // the smallest single
      {1e300, nullptr},
      {4.9406564584124654e-324, nullptr},  // the smallest double
      {-2.2250738585072014e-308, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string text = fullDecimal(c.value);
    if (c.text) {
      EXPECT_EQ(text, c.text);
    }
    EXPECT_EQ(text.find_first_of("eE+"), std::string::npos) << text;
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value == 0 ? 0.0 : c.value) << text;
    EXPECT_EQ(textValue(text), c.value == 0 ? 0.0 : c.value) << text;
  }
}

TEST(CsvValues, ABlockReadsBackRecordByRecord) {
  Sheet s;
  clearSheet(s);
  s.text(2, 1) = "     Steam";
  s.text(2, 2) = "   1,250.5";
  s.attr(2, 2) = 4.07f;
  s.text(2, 3) = "     501.0";
  s.text(3, 1) = "a, \"b\"";
  s.text(3, 3) = " .5";
  const std::string csv = formatCsvValues(s, {2, 1, 3, 3});
  EXPECT_EQ(csv, "Steam,\"1,250.5\",501\r\n\"a, \"\"b\"\"\",,0.5\r\n");
  EXPECT_EQ(readCsv(csv), (CsvRecords{{"Steam", "1,250.5", "501"}, {"a, \"b\"", "", "0.5"}}));
}

TEST(CsvValues, ABlockOffTheSheetIsRefused) {
  Sheet s;
  EXPECT_EQ(formatCsvValues(s, {3, 3, 2, 2}), "");  // no cells
  EXPECT_THROW(formatCsvValues(s, {0, 0, 76, 0}), Failure);
  EXPECT_THROW(formatCsvValues(s, {-1, 0, 0, 0}), Failure);
}

}  // namespace
}  // namespace tg
