// The Lotus writer read back record by record by a walk of its own: the
// records in order, each NUMBER's value and format byte, each LABEL's
// prefix and text.
#include "files/lotus_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace tg {
namespace {

std::string hexBytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

// A sheet with nothing written yet: blank texts in extents 0..r, 0..c.
Sheet sheetUpTo(int lastRow, int lastCol) {
  Sheet s;
  for (auto& row : s.cellText) row.fill(kBlankCellText);
  s.usedLastRow = static_cast<std::int16_t>(lastRow);
  s.usedLastCol = static_cast<std::int16_t>(lastCol);
  return s;
}

struct Record {
  int opcode;
  std::string body;
};

std::vector<Record> records(const std::string& file) {
  std::vector<Record> out;
  std::size_t at = 0;
  while (at + 4 <= file.size()) {
    int opcode = static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8;
    std::size_t length = static_cast<unsigned char>(file[at + 2]) | static_cast<unsigned char>(file[at + 3])
                                                                        << 8;
    out.push_back({opcode, file.substr(at + 4, length)});
    at += 4 + length;
  }
  EXPECT_EQ(at, file.size());
  return out;
}

double bodyDouble(const std::string& body) {
  double v;
  std::memcpy(&v, body.data() + 5, 8);
  return v;
}

int formatByte(const Record& r) { return static_cast<unsigned char>(r.body[0]); }

// A LABEL's prefix and text, without its terminating NUL (checked).
std::string labelOf(const Record& r) {
  EXPECT_EQ(r.body.back(), '\0');
  return r.body.substr(5, r.body.size() - 6);
}

TEST(LotusWriter, TheWorkedExampleIsExactlyItsBytes) {
  Sheet s = sheetUpTo(0, 1);
  s.text(0, 0) = "       ABC";
  s.text(0, 1) = "    1234.5";
  // BOF, COLW1 A, COLW1 B, LABEL "ABC" right-aligned without its padding,
  // NUMBER 1234.5 as the comma format shows it, EOF: every width before any
  // cell.
  const std::string expected = hexBytes({0x00, 0x00, 0x02, 0x00, 0x04, 0x04}) +
                               hexBytes({0x08, 0x00, 0x03, 0x00, 0x00, 0x00, 0x0B}) +
                               hexBytes({0x08, 0x00, 0x03, 0x00, 0x01, 0x00, 0x0B}) +
                               hexBytes({0x0F, 0x00, 0x0A, 0x00, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x22, 0x41,
                                         0x42, 0x43, 0x00}) +
                               hexBytes({0x0E, 0x00, 0x0D, 0x00, 0x42, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                                         0x00, 0x00, 0x00, 0x4A, 0x93, 0x40}) +
                               hexBytes({0x01, 0x00, 0x00, 0x00});
  const FileBytes file = formatLotusWorksheet(s);
  EXPECT_EQ(file.bytes.size(), 55u);
  EXPECT_EQ(file.bytes, expected);
  EXPECT_EQ(file.labelsCut, 0);
}

// Each number gets the format byte that shows the digits the screen shows
// in its format, whatever its sign or size: fixed 0x02/0x00/0x03, comma
// 0x42/0x40, scientific with 3 decimals 0x13, general 0x71, hidden 0x76.
TEST(LotusWriter, EachNumberShowsTheDigitsOfTheScreen) {
  struct Case {
    const char* text;
    float attr;
    int formatByte;
    double value;
  } cases[] = {
      // Format 1: "###,###.##" strictly inside 0.1 .. 1,000,000 and
      // -100,000 .. -0.1, otherwise the exponent pattern.
      {"  12.5", 1.07f, 0x42, 12.5},
      {"999999.99", 1.07f, 0x42, 999999.99},
      {"0.5", 1.07f, 0x42, 0.5},
      {"0.10000001", 1.07f, 0x42, 0.10000001},
      {"1000000", 1.07f, 0x13, 1000000},
      {"0.1", 1.07f, 0x13, 0.1},
      {"0.05", 1.07f, 0x13, 0.05},
      {"-0.75", 1.07f, 0x02, -0.75},      // "-0.75" as on screen, not a comma format's "(0.75)"
      {"-5.527954", 1.07f, 0x02, -5.527954},
      {"-250", 1.07f, 0x02, -250},
      {"-99999", 1.07f, 0x02, -99999},
      {"-100000", 1.07f, 0x13, -100000},
      {"-0.1", 1.07f, 0x13, -0.1},
      {"1.5E3", 1.07f, 0x42, 1500},
      {" 1.234568E+07", 1.07f, 0x13, 12345680},
      {"+5", 1.07f, 0x42, 5},
      {".5", 1.07f, 0x42, 0.5},
      // Zero is a number, shown by the exponent pattern in formats 1 to 3.
      {"         0", 1.07f, 0x13, 0},
      {"         0", 2.07f, 0x13, 0},
      {"         0", 3.07f, 0x13, 0},
      {"0", 4.07f, 0x71, 0},
      // Unknown format codes show as format 1.
      {"12.5", 0.07f, 0x42, 12.5},
      {"12.5", 7.07f, 0x42, 12.5},
      // Format 2: "##,###,###" strictly inside 1 .. 100,000,000.
      {"5", 2.07f, 0x40, 5},
      {"1", 2.07f, 0x13, 1},
      {"150000000", 2.07f, 0x13, 150000000},
      {"-5", 2.07f, 0x00, -5},
      // Format 3: "######.###" strictly inside 0.001 .. 1,000,000.
      {"0.002", 3.07f, 0x03, 0.002},
      {"0.001", 3.07f, 0x13, 0.001},
      {"999999", 3.07f, 0x03, 999999},
      {"-12.25", 3.07f, 0x03, -12.25},
      // GENERAL shows a text of ten characters or less as typed, a longer one
      // by the exponent pattern.
      {"12.5", 4.07f, 0x71, 12.5},
      {"  1480.669", 4.07f, 0x71, 1480.669},
      {"-1800", 4.07f, 0x71, -1800},
      {"12345678901", 4.07f, 0x13, 12345678901},
      // HIDE shows nothing: hidden, whatever the value.
      {"12.5", 5.07f, 0x76, 12.5},
      {"-0.001", 5.12f, 0x76, -0.001},
      {"         0", 5.07f, 0x76, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" attr ") + std::to_string(c.attr));
    Sheet s = sheetUpTo(0, 0);
    s.text(0, 0) = c.text;
    s.attr(0, 0) = c.attr;
    const std::vector<Record> r = records(formatLotusWorksheet(s).bytes);
    ASSERT_EQ(r.size(), 4u);  // BOF, COLW1, the cell, EOF
    EXPECT_EQ(r[2].opcode, 14);
    ASSERT_EQ(r[2].body.size(), 13u);
    EXPECT_EQ(formatByte(r[2]), c.formatByte);
    EXPECT_DOUBLE_EQ(bodyDouble(r[2].body), c.value);
  }
}

// A label that the screen right-aligns (shorter than ten, or ten with blanks
// before it) goes out right-aligned without its padding; a longer one runs
// on from the left with its blanks, as held. A text that is not wholly a
// number stays a label, so no word of it is lost.
TEST(LotusWriter, EachLabelKeepsItsTextAndAlignment) {
  struct Case {
    const char* name;
    std::string text;
    float attr;
    std::string label;  // prefix and text
    int formatByte;
  } cases[] = {
      {"padded", "      psia", 1.07f, "\"psia", 0x7F},
      {"short, unpadded", "ABC", 1.07f, "\"ABC", 0x7F},
      {"ten without blanks", "Efficiency", 1.07f, "'Efficiency", 0x7F},
      {"long with blanks", "   Turbine section", 1.07f, "'   Turbine section", 0x7F},
      {"trailing blank kept", "  no calc ", 1.07f, "\"no calc ", 0x7F},
      {"formula error", "ERROR", 1.07f, "\"ERROR", 0x7F},
      {"dashes", "-----", 1.07f, "\"-----", 0x7F},
      {"slash", "/5", 1.07f, "\"/5", 0x7F},
      {"words after a number", "12 PUMPS", 1.07f, "\"12 PUMPS", 0x7F},
      {"thousands separator", "1,000", 4.07f, "\"1,000", 0x7F},
      {"blank inside", "12 5", 1.07f, "\"12 5", 0x7F},
      {"lower-case exponent", "1e3", 4.07f, "\"1e3", 0x7F},
      {"a range of numbers", "5-10", 1.07f, "\"5-10", 0x7F},
      {"too large for a double", "1E999", 1.07f, "\"1E999", 0x7F},
      // The label mark of a label read from a file is left out.
      {"marked", "\xFF" "5-10", 1.07f, "\"5-10", 0x7F},
      {"marked and padded", "     \xFF" "5-10", 1.07f, "\"5-10", 0x7F},
      {"marked, long", "\xFF" "2nd stage HP turbine", 4.07f, "'2nd stage HP turbine", 0x7F},
      // HIDE hides labels too.
      {"hidden", "secret", 5.07f, "\"secret", 0x76},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s = sheetUpTo(0, 0);
    s.text(0, 0) = c.text;
    s.attr(0, 0) = c.attr;
    const std::vector<Record> r = records(formatLotusWorksheet(s).bytes);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2].opcode, 15);
    EXPECT_EQ(labelOf(r[2]), c.label);
    EXPECT_EQ(formatByte(r[2]), c.formatByte);
  }
}

TEST(LotusWriter, LabelsAreCutAt240AndCountedAndTheSheetIsPaddedAfterASave) {
  Sheet s = sheetUpTo(1, 2);
  s.text(0, 0) = "ABC";
  s.text(0, 1) = std::string(300, 'x');
  s.text(0, 2) = std::string(241, 'y');
  s.text(1, 0) = "7";
  s.text(1, 1) = "";
  const FileBytes file = formatLotusWorksheet(s);
  EXPECT_EQ(file.labelsCut, 2);
  const std::vector<Record> r = records(file.bytes);
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(labelOf(r[4]), "\"ABC");
  EXPECT_EQ(r[5].body.size(), 247u);
  EXPECT_EQ(labelOf(r[5]), "'" + std::string(240, 'x'));
  EXPECT_EQ(s.text(0, 0), "ABC") << "the file is made without touching the sheet";
  // The save then leaves the labels it wrote padded, and the others alone.
  padLabelsWrittenToLotus(s);
  EXPECT_EQ(s.text(0, 0), "       ABC");
  EXPECT_EQ(s.text(1, 0), "7");
  EXPECT_EQ(s.text(1, 1), "");
  EXPECT_EQ(s.text(0, 1).size(), 300u);
}

TEST(LotusWriter, OneColumnWidthPerWrittenColumnBeforeAnyCell) {
  Sheet s = sheetUpTo(3, 3);
  s.text(0, 2) = "top";
  s.text(1, 0) = "left";
  s.text(2, 2) = "again";
  s.text(3, 0) = "7";
  s.attr(3, 3) = 2.04f;  // a colour alone writes nothing
  std::vector<Record> r = records(formatLotusWorksheet(s).bytes);
  std::vector<int> opcodes;
  for (const Record& rec : r) opcodes.push_back(rec.opcode);
  EXPECT_EQ(opcodes, (std::vector<int>{0, 8, 8, 15, 15, 15, 14, 1}));
  EXPECT_EQ(r[1].body, hexBytes({0x00, 0x00, 0x0B}));
  EXPECT_EQ(r[2].body, hexBytes({0x02, 0x00, 0x0B}));
}

// A cell in column L after one in A, then one in A again: every COLW1 must
// stand before every cell, or some readers drop the cells after it.
TEST(LotusWriter, WidthsComeBeforeTheCellsOfFarColumns) {
  Sheet s = sheetUpTo(1, 11);
  s.text(0, 0) = "a";
  s.text(0, 11) = "f";
  s.text(1, 0) = "b";
  const std::vector<Record> r = records(formatLotusWorksheet(s).bytes);
  std::size_t lastWidth = 0, firstCell = r.size();
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].opcode == 8) lastWidth = i;
    if ((r[i].opcode == 14 || r[i].opcode == 15) && firstCell == r.size()) firstCell = i;
  }
  EXPECT_LT(lastWidth, firstCell);
  std::vector<std::string> labels;
  for (const Record& rec : r)
    if (rec.opcode == 15) labels.push_back(labelOf(rec));
  EXPECT_EQ(labels, (std::vector<std::string>{"\"a", "\"f", "\"b"}));
}

TEST(LotusWriter, OnlyTheUsedExtentIsWritten) {
  Sheet s = sheetUpTo(0, 0);
  s.text(0, 1) = "beyond the last column";
  s.text(1, 0) = "beyond the last row";
  s.text(0, 0) = "";
  const std::string file = formatLotusWorksheet(s).bytes;
  EXPECT_EQ(file, hexBytes({0x00, 0x00, 0x02, 0x00, 0x04, 0x04, 0x01, 0x00, 0x00, 0x00}));
}

TEST(LotusWriter, TheSameSheetGivesTheSameFileTwice) {
  Sheet s = sheetUpTo(2, 2);
  s.text(0, 0) = "a";
  s.text(2, 2) = "3.5";
  const std::string first = formatLotusWorksheet(s).bytes;
  EXPECT_EQ(formatLotusWorksheet(s).bytes, first);
}

}  // namespace
}  // namespace tg
