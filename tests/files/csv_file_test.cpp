// CSV files: the records as RFC 4180 and other programs write them, the
// fields as cells from A0 on, what did not fit and what had no form counted,
// and what the sheet saves read back to the same values by the tests' own
// strict reader.
#include "files/csv_file.h"

#include <gtest/gtest.h>

#include "files/csv_records.h"
#include "files/sheet_text.h"
#include "sheet/number_recognition.h"
#include "sheet/text_value.h"
#include "support/csv_reader.h"

namespace tg {
namespace {

Sheet clearedSheet() {
  Sheet s;
  clearSheet(s);
  return s;
}

TEST(CsvRecords, SplitAsRfc4180AndTheProgramsThatWriteIt) {
  using Records = std::vector<CsvRecord>;
  struct Case {
    const char* name;
    std::string bytes;
    Records records;
  } cases[] = {
      {"CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"LF", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"CR alone", "a\rb\r", {{"a"}, {"b"}}},
      {"no line end at the end", "a,b\r\nc", {{"a", "b"}, {"c"}}},
      {"empty fields", ",,\r\n", {{"", "", ""}}},
      {"an empty line is a record", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
      {"quoted comma", "\"a,b\",c\r\n", {{"a,b", "c"}}},
      {"doubled quote", "\"say \"\"hi\"\"\"\r\n", {{"say \"hi\""}}},
      {"line end inside quotes", "\"two\r\nlines\",x\r\n", {{"two\r\nlines", "x"}}},
      {"empty quoted field", "\"\",x\r\n", {{"", "x"}}},
      {"byte-order mark", "\xEF\xBB\xBF" "a,b\r\n", {{"a", "b"}}},
      {"blanks kept", " a , b \r\n", {{" a ", " b "}}},
      {"quote inside an unquoted field", "5\" pipe,x\r\n", {{"5\" pipe", "x"}}},
      {"text after the closing quote", "\"a\"b,c\r\n", {{"ab", "c"}}},
      {"a quote never closed", "\"abc,d\r\ne", {{"abc,d\r\ne"}}},
      {"UTF-8 passes whole", "\xC2\xB0" "F,x\r\n", {{"\xC2\xB0" "F", "x"}}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parseCsvRecords(c.bytes), c.records);
  }
}

TEST(CsvFile, FieldsBecomeNumbersOrLabels) {
  struct Case {
    const char* field;
    std::string text;  // the cell's text
  } cases[] = {
      // Wholly a number: a number, right-aligned as typed ones are.
      {"12", "        12"},
      {"-0.25", "     -0.25"},
      {" 2896.176 ", "  2896.176"},
      {"1.5E3", "     1.5E3"},
      {"1.5e-08", "   1.5E-08"},  // capital, as references read it
      {"+5", "        +5"},
      {".5", "        .5"},
      {"0.30000000000000004", "0.30000000000000004"},
      // Thousands grouped by commas, as a comma format shows them.
      {"1,234.50", "   1234.50"},
      {"-12,345,678", " -12345678"},
      // Anything else: a label, marked when it starts like a number.
      {"Total", "     Total"},
      {"  psia", "      psia"},
      {"5-10", "     \xFF" "5-10"},
      {"12/31/89", " \xFF" "12/31/89"},
      {"2nd stage HP turbine", "\xFF" "2nd stage HP turbine"},
      {"12,34", "    \xFF" "12,34"},
      {"1234,567", " \xFF" "1234,567"},
      {"50%", "      \xFF" "50%"},
      {"TRUE", "      TRUE"},
      {"1E999", "    \xFF" "1E999"},
      {"two\nlines", " two lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Sheet s = clearedSheet();
    parseCsvFile(doubleQuoted(c.field), s);
    EXPECT_EQ(s.text(0, 0), c.text);
    EXPECT_EQ(s.attr(0, 0), kDefaultAttr);
    EXPECT_EQ(s.formula(0, 0), "");
  }
}

TEST(CsvFile, RecordsGoToRowsFromA0AndWhatLiesBeyondIsCounted) {
  std::string bytes;
  for (int r = 0; r < 80; ++r) bytes += std::to_string(r) + ",\r\n";
  bytes += "\r\n";  // an empty record below the sheet holds nothing to lose
  Sheet s = clearedSheet();
  const CsvRead read = parseCsvFile(bytes, s);
  EXPECT_EQ(read.recordsNotRead, 4);
  EXPECT_EQ(read.fieldsNotRead, 0);
  EXPECT_EQ(s.text(0, 0), "         0");
  EXPECT_EQ(s.text(75, 0), "        75");
  EXPECT_EQ(s.usedLastRow, 75);
  EXPECT_EQ(s.usedLastCol, 5);  // clearSheet's extent, not lowered

  std::string wide;
  for (int c = 0; c < 26; ++c) wide += "x,";
  Sheet w = clearedSheet();
  const CsvRead across = parseCsvFile(wide + "\r\n" + std::string(30, ',') + "y\r\n", w);
  EXPECT_EQ(across.fieldsNotRead, 2);  // the 26th x of the first record, the y of the second
  EXPECT_EQ(w.text(0, 24), "         x");
  EXPECT_EQ(w.usedLastCol, 24);
}

// UTF-8 to code page 437: a character without a form becomes "?" and is
// counted, and so is a byte that starts no character.
TEST(CsvFile, CharactersWithoutAFormAreCounted) {
  Sheet s = clearedSheet();
  const CsvRead read =
      parseCsvFile("T (\xC2\xB0" "F),v (ft\xC2\xB3/lb),\xF0\x9F\x94\xA5,bad \xFF byte,\xC3\xA9t\xC3\xA9\r\n", s);
  EXPECT_EQ(read.charactersWithoutForm, 3);
  EXPECT_EQ(s.text(0, 0), "    T (\xF8" "F)");
  EXPECT_EQ(s.text(0, 1), "v (ft?/lb)");
  EXPECT_EQ(s.text(0, 2), "         ?");
  EXPECT_EQ(s.text(0, 3), "bad ? byte");
  EXPECT_EQ(s.text(0, 4), "       \x82t\x82");
}

TEST(CsvFile, LabelsThatStartLikeNumbersAreCounted) {
  Sheet s = clearedSheet();
  const CsvRead read = parseCsvFile("5-10,Total,12\r\n\"2nd stage\",-,1e3\r\n", s);
  EXPECT_EQ(read.labelsKept, 3);  // 5-10, 2nd stage and the lone "-"
  EXPECT_EQ(s.text(1, 2), "       1E3");
}

// The shapes of LibreOffice's and Gnumeric's default CSV exports: LF line
// ends, text quoted only where it must be, numbers as the cells show them
// (thousands grouped, a date), booleans as words; every cell arrives.
TEST(CsvFile, OfficeProgramsExportsReadWhole) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"LibreOffice", "Unit 2,Pressure,psia\n\"Steam, main\",\"1,000.50\",12/31/2024\n"
                      "\"Say \"\"hi\"\"\",-0.75,TRUE\n,,\n"},
      {"Gnumeric", "\"Unit 2\",Pressure,psia\n\"Steam, main\",1000.5,2024/12/31\n"
                   "\"Say \"\"hi\"\"\",-0.75,TRUE\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s = clearedSheet();
    const CsvRead read = parseCsvFile(c.bytes, s);
    EXPECT_EQ(read.recordsNotRead + read.fieldsNotRead + read.charactersWithoutForm, 0);
    EXPECT_EQ(withoutBlanks(s.text(0, 0)), "Unit 2");
    EXPECT_EQ(withoutBlanks(s.text(0, 2)), "psia");
    EXPECT_EQ(withoutBlanks(s.text(1, 0)), "Steam, main");
    EXPECT_DOUBLE_EQ(textValue(s.text(1, 1)), 1000.5);
    EXPECT_TRUE(readsAsNumber(s.text(1, 1)));
    EXPECT_FALSE(startsLikeNumber(s.text(1, 2)));  // a date stays its text
    EXPECT_EQ(withoutBlanks(s.text(2, 0)), "Say \"hi\"");
    EXPECT_DOUBLE_EQ(textValue(s.text(2, 1)), -0.75);
    EXPECT_EQ(withoutBlanks(s.text(2, 2)), "TRUE");
  }
}

// What the sheet saves is RFC 4180 with CR LF, UTF-8, and reads back to the
// same values and labels.
TEST(CsvFile, ASavedSheetReadsBackTheSame) {
  Sheet s = clearedSheet();
  s.usedLastRow = 2;
  s.usedLastCol = 2;
  s.text(0, 0) = "     Steam";
  s.text(0, 1) = "  1000.5";
  s.text(0, 2) = " .3333333";
  s.formula(0, 2) = "+1/3";
  s.text(1, 0) = "\xFF" "5-10";
  s.text(1, 1) = "   a, \"b\"";
  s.text(1, 2) = "    12.5";
  s.attr(1, 2) = 5.07f;  // HIDE: empty
  s.text(2, 0) = "   \xF8" "F";
  s.text(2, 1) = "  no calc ";
  const std::string file = formatCsvFile(s);
  EXPECT_EQ(file, "Steam,1000.5,0.3333333\r\n5-10,\"a, \"\"b\"\"\",\r\n\xC2\xB0" "F,no calc,\r\n");
  const testing::CsvRecords records = testing::readCsv(file);
  ASSERT_EQ(records.size(), 3u);

  Sheet back = clearedSheet();
  EXPECT_EQ(parseCsvFile(file, back).charactersWithoutForm, 0);
  EXPECT_EQ(back.text(0, 0), s.text(0, 0));
  EXPECT_DOUBLE_EQ(textValue(back.text(0, 1)), 1000.5);
  EXPECT_FLOAT_EQ(static_cast<float>(textValue(back.text(0, 2))), 1.0f / 3);
  EXPECT_EQ(back.text(1, 0), "     \xFF" "5-10");
  EXPECT_EQ(back.text(1, 1), "    a, \"b\"");
  EXPECT_EQ(back.text(1, 2), kBlankCellText);
  EXPECT_EQ(back.text(2, 0), "        \xF8" "F");
  EXPECT_EQ(back.text(2, 1), "   no calc");
}

// The label mark is the no-break blank's byte: a label that starts with
// no-break blanks of its own is marked, so that the writer takes off only
// the mark and the label goes out and back whole.
TEST(CsvFile, NoBreakBlanksBeforeALabelGoRound) {
  Sheet s = clearedSheet();
  parseCsvFile("\xC2\xA0\xC2\xA0" "F,\xC2\xA0" "5,5-10", s);
  EXPECT_EQ(s.text(0, 0), "      \xFF\xFF\xFF" "F");
  EXPECT_EQ(s.text(0, 1), "       \xFF\xFF" "5");
  EXPECT_EQ(s.text(0, 2), "     \xFF" "5-10");
  const std::string file = formatCsvFile(s);
  EXPECT_EQ(file.substr(0, file.find("\r\n")), "\xC2\xA0\xC2\xA0" "F,\xC2\xA0" "5,5-10,,,");
  Sheet back = clearedSheet();
  parseCsvFile(file, back);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(back.text(0, c), s.text(0, c)) << "column " << c;
}

}  // namespace
}  // namespace tg
