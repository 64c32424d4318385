#include "files/print_file.h"
#include "files/worksheet_files.h"

#include <gtest/gtest.h>

#include <random>

#include "files/temp_dir.h"
#include "platform/failure.h"
#include "support/faulty_file_system.h"
#include "support/settings_records.h"

namespace tg {
namespace {

using testing::TempDir;

const std::string kEndLine = "\x1a\r\n";

// A sheet as Retrieve hands it to the reader: cleared, extents 9 and 5,
// every cell showing blank.
Sheet clearedSheet() {
  Sheet s;
  s.usedLastRow = 9;
  s.usedLastCol = 5;
  for (auto& row : s.cellText) row.fill(kBlankCellText);
  return s;
}

// A sheet of one row holding `texts` from A0 on.
Sheet oneRow(const std::vector<std::string>& texts) {
  Sheet s = clearedSheet();
  s.usedLastRow = 0;
  s.usedLastCol = static_cast<std::int16_t>(texts.size() - 1);
  for (std::size_t c = 0; c < texts.size(); ++c) s.text(0, static_cast<int>(c)) = texts[c];
  return s;
}

// ---- Writing ----

TEST(PrintFileWriting, NumberLabelAndBlankCell) {
  EXPECT_EQ(formatPrintFile(oneRow({"        12", "     Total", kBlankCellText})),
            "        12,\"     Total\",,\r\n" + kEndLine);
}

TEST(PrintFileWriting, FieldOfEachKindOfText) {
  struct Case {
    std::string text, field;
  } cases[] = {
      // Bare: texts reading as a non-zero number, leading blanks kept.
      {"        12", "        12"},
      {"      -5.5", "      -5.5"},
      {"-1.234568E+07", "-1.234568E+07"},
      {"1.5E3", "1.5E3"},
      {"   -3", "   -3"},
      {"\t12", "\t12"},
      // Quoted: labels, zeros, the empty text.
      {"     Total", "\"     Total\""},
      {"         0", "\"         0\""},
      {"", "\"\""},
      {"+A1", "\"+A1\""},
      {"/5", "\"/5\""},
      // Numbers that a bare field would split or shorten are quoted too.
      {"12 apples", "\"12 apples\""},
      {"1,234", "\"1,234\""},
      {"     12 ", "\"     12 \""},
      {"   12345678901", "\"   12345678901\""},
      // A quote inside is doubled; line ends and NUL become blanks.
      {"30\" bucket", "\"30\"\" bucket\""},
      {"Bucket 30\"", "\"Bucket 30\"\"\""},
      {"a\r\nb", "\"a  b\""},
      {std::string("1\0002", 3), "\"1 2\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatPrintFile(oneRow({c.text})), c.field + ",\r\n" + kEndLine);
  }
}

TEST(PrintFileWriting, RowsAndColumnsOfTheUsedExtent) {
  Sheet s = clearedSheet();
  s.usedLastRow = 2;
  s.usedLastCol = 1;
  s.text(0, 0) = "         1";
  s.text(2, 1) = "      Last";
  s.text(1, 2) = "   outside";  // beyond usedLastCol
  s.text(3, 0) = "   outside";  // beyond usedLastRow
  s.formula(0, 0) = "+B7";      // formulas are not written, their values are
  EXPECT_EQ(formatPrintFile(s), "         1,,\r\n,,\r\n,\"      Last\",\r\n" + kEndLine);
}

// ---- Reading ----

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<std::pair<std::string, std::string>> cells;  // cell name, text
};

std::string cellAt(Sheet& s, const std::string& name) {
  return s.text(std::stoi(name.substr(1)), name[0] - 'A');
}

// The bytes read at A0 into a cleared sheet: nothing dropped, and the
// cells hold what the case says.
void expectCells(const ReadCase& c) {
  SCOPED_TRACE(c.name);
  Sheet s = clearedSheet();
  const PrintFileRead result = parsePrintFile(c.bytes, s, 0, 0);
  EXPECT_EQ(result.droppedLines, 0);
  EXPECT_EQ(result.droppedFields, 0);
  for (const auto& [name, text] : c.cells) {
    SCOPED_TRACE(name);
    EXPECT_EQ(cellAt(s, name), text);
  }
}

TEST(PrintFileReading, FieldsOfALine) {
  const ReadCase cases[] = {
      // Texts are stored as they stand: no padding to ten.
      {"the written line", "        12,\"     Total\",,\r\n" + kEndLine,
       {{"A0", "12"}, {"B0", "     Total"}, {"C0", kBlankCellText}}},
      {"blanks end bare fields", "New York,5\r\n", {{"A0", "New"}, {"B0", "York"}, {"C0", "5"}}},
      {"leading blanks are skipped", "   7,  8", {{"A0", "7"}, {"B0", "8"}}},
      {"a blank before a comma steps twice", "12 ,13", {{"A0", "12"}, {"B0", kBlankCellText}, {"C0", "13"}}},
      {"quotes hold blanks and commas", "\"a, b\",c", {{"A0", "a, b"}, {"B0", "c"}}},
      {"quoted blanks are kept as they are", "\"   \",c", {{"A0", "   "}, {"B0", "c"}}},
      {"a doubled quote inside quotes", "\"say \"\"hi\"\"\",x", {{"A0", "say \"hi\""}, {"B0", "x"}}},
      {"after the quote the field ends at the comma", "\"abc\" ,d", {{"A0", "abc"}, {"B0", "d"}}},
      {"what follows the quote is passed over", "\"abc\"def,g", {{"A0", "abc"}, {"B0", "g"}}},
      {"a quote after bare text joins it", "ab\"c d\"ef,g", {{"A0", "abc d"}, {"B0", "g"}}},
      {"an empty quoted field stores nothing", "\"\",5", {{"A0", kBlankCellText}, {"B0", "5"}}},
      {"long texts stay whole", "\"Turbine section efficiency\"", {{"A0", "Turbine section efficiency"}}},
      {"tabs are kept", "a\tb,c", {{"A0", "a\tb"}, {"B0", "c"}}},
      {"NUL becomes a blank", std::string("a\0b,c", 5), {{"A0", "a b"}, {"B0", "c"}}},
      // A line end ends a quoted field and its line.
      {"a line end inside quotes ends the field", "\"abc\r\ndef\",x\r\nnext\r\n",
       {{"A0", "abc"}, {"A1", "def,x"}, {"B1", kBlankCellText}, {"A2", "next"}}},
      {"an unclosed quote runs to the line end", "\"abc,def\r\nghi", {{"A0", "abc,def"}, {"A1", "ghi"}}},
      {"an unclosed quote before LF", "\"abc\nghi,1", {{"A0", "abc"}, {"A1", "ghi"}, {"B1", "1"}}},
      // Line ends of any kind, and empty lines keeping their row.
      {"LF line ends", "1\n2\n", {{"A0", "1"}, {"A1", "2"}}},
      {"CR line ends", "1\r2\r", {{"A0", "1"}, {"A1", "2"}}},
      {"empty lines keep their rows", "1\r\n\r\n\n3\r\n", {{"A0", "1"}, {"A1", kBlankCellText}, {"A3", "3"}}},
      {"a last line without line end", "1,2", {{"A0", "1"}, {"B0", "2"}}},
      {"empty bytes", "", {{"A0", kBlankCellText}}},
      // Ctrl-Z alone on a line ends the file; elsewhere it is a character.
      {"Ctrl-Z line ends the file", "1\r\n\x1a\r\n2\r\n", {{"A0", "1"}, {"A1", kBlankCellText}, {"A2", kBlankCellText}}},
      {"Ctrl-Z without line end", "1\r\n\x1a", {{"A0", "1"}, {"A1", kBlankCellText}}},
      {"Ctrl-Z with LF", "1\n\x1a\n2", {{"A0", "1"}, {"A2", kBlankCellText}}},
      {"Ctrl-Z inside a line", "\x1a" "1,\x1a", {{"A0", "\x1a" "1"}, {"B0", "\x1a"}}},
  };
  for (const ReadCase& c : cases) expectCells(c);
}

// A quote in a label of a file written without doubling it, or a bare
// inch mark: the text keeps the rest of its line, and every later line
// stays in its own row.
TEST(PrintFileReading, AStrayQuoteNeverMovesTheRowsBelow) {
  const ReadCase cases[] = {
      {"a quote closing a quoted label", "\"Bucket 33.5\"\",5,\r\n\"Next\",6,\r\n\"Row2\",7,\r\n\032\r\n",
       {{"A0", "Bucket 33.5\",5,"}, {"B0", kBlankCellText}, {"A1", "Next"}, {"B1", "6"}, {"A2", "Row2"}, {"B2", "7"},
        {"A3", kBlankCellText}}},
      {"an inch mark in a bare field", "     6\" pipe,5,\r\n\"Next\",6,\r\n\"Row2\",7,\r\n\032\r\n",
       {{"A0", "6 pipe,5,"}, {"B0", kBlankCellText}, {"A1", "Next"}, {"B1", "6"}, {"A2", "Row2"}, {"B2", "7"},
        {"A3", kBlankCellText}}},
      // What the writer makes of a quote still reads back whole.
      {"a doubled quote as written", "\"  say \"\"hi\"\"\",\r\n\"Next\",\r\n",
       {{"A0", "  say \"hi\""}, {"A1", "Next"}, {"A2", kBlankCellText}}},
  };
  for (const ReadCase& c : cases) expectCells(c);
}

TEST(PrintFileReading, StartsAtTheGivenCellAndWritesOnlyTexts) {
  Sheet s = clearedSheet();
  s.formula(5, 2) = "+A1";
  s.attr(5, 2) = 3.04f;
  parsePrintFile("1,2\r\n3\r\n", s, 5, 2);
  EXPECT_EQ(s.text(5, 2), "1");
  EXPECT_EQ(s.text(5, 3), "2");
  EXPECT_EQ(s.text(6, 2), "3");
  EXPECT_EQ(s.text(6, 3), kBlankCellText);
  EXPECT_EQ(s.formula(5, 2), "+A1");
  EXPECT_EQ(s.attr(5, 2), 3.04f);
}

// `count` lines of one number each: 0, 1, ...
std::string numberLines(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += std::to_string(i) + ",\r\n";
  return bytes;
}

// The extent follows the target cell after every character: a comma moves
// it one column on, the cell after a trailing comma counts, and a line of
// commas alone counts its row.
TEST(PrintFileReading, ExtentsFollowTheTargetCellAndNeverShrink) {
  struct Case {
    const char* name;
    std::string bytes;
    int row, col;  // where the read starts
    int lastRow, lastCol;
  } cases[] = {
      {"eight fields, eight commas", "1,2,3,4,5,6,7,8,\r\n", 0, 0, 9, 8},
      {"our own file of 7 columns", "1,,,,,,7,\r\n" + kEndLine, 0, 0, 9, 7},
      {"two trailing lines of commas", numberLines(11) + ",,,\r\n,,,\r\n" + kEndLine, 0, 0, 12, 5},
      {"commas alone", ",,,,,,,,,,,,,,,,,,\r\n", 0, 0, 9, 18},
      {"from a later cell", ",,,,,,,,,,x\r\n", 40, 0, 40, 10},
      {"from the cursor's column", "a,b,\r\n", 0, 4, 9, 6},
      {"a trailing blank moves on", "7 \r\n", 0, 5, 9, 6},
      {"inside quotes the column stays", "\"a,b,c,d,e,f,g\"\r\n", 0, 10, 9, 10},
      {"empty lines move nothing", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", 0, 0, 9, 5},
      {"commas past column Y stop at Y", std::string(40, ',') + "\r\n", 70, 20, 70, 24},
      {"lines past row 75 stop at 75", ",\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n", 72, 0, 75, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s = clearedSheet();
    parsePrintFile(c.bytes, s, c.row, c.col);
    EXPECT_EQ(s.usedLastRow, c.lastRow);
    EXPECT_EQ(s.usedLastCol, c.lastCol);
  }
  // A read never lowers the extent it finds.
  Sheet s = clearedSheet();
  s.usedLastRow = 50;
  s.usedLastCol = 20;
  parsePrintFile("1,2\r\n", s, 0, 0);
  EXPECT_EQ(s.usedLastRow, 50);
  EXPECT_EQ(s.usedLastCol, 20);
}

TEST(PrintFileReading, LinesBelowTheSheetAreDroppedAndCounted) {
  std::string bytes;
  for (int i = 1; i <= 100; ++i) bytes += std::to_string(i) + "\r\n";
  bytes += "\r\n\r\n";  // empty lines lose nothing and are not counted
  Sheet s = clearedSheet();
  const PrintFileRead result = parsePrintFile(bytes + kEndLine, s, 0, 0);
  EXPECT_EQ(result.droppedLines, 24);
  EXPECT_EQ(result.droppedFields, 0);
  EXPECT_EQ(s.text(74, 0), "75");
  EXPECT_EQ(s.text(75, 0), "76");  // not overwritten by the lines after it
  EXPECT_EQ(s.usedLastRow, 75);

  Sheet t = clearedSheet();
  EXPECT_EQ(parsePrintFile("a\r\nb\r\nc\r\n", t, 74, 0).droppedLines, 1);
  EXPECT_EQ(t.text(75, 0), "b");
}

TEST(PrintFileReading, FieldsRightOfColumnYAreDroppedAndCounted) {
  std::string line;
  for (int i = 1; i <= 30; ++i) line += std::to_string(i) + ",";
  line += ",,,";  // empty fields lose nothing
  Sheet s = clearedSheet();
  PrintFileRead result = parsePrintFile(line + "\r\n" + line + "\r\n", s, 0, 0);
  EXPECT_EQ(result.droppedLines, 0);
  EXPECT_EQ(result.droppedFields, 10);
  EXPECT_EQ(s.text(1, 24), "25");
  EXPECT_EQ(s.usedLastCol, 24);

  Sheet t = clearedSheet();
  result = parsePrintFile("x,y,z\r\n", t, 0, 23);
  EXPECT_EQ(result.droppedFields, 1);
  EXPECT_EQ(t.text(0, 23), "x");
  EXPECT_EQ(t.text(0, 24), "y");
}

TEST(PrintFileReading, StartOffTheSheetFails) {
  Sheet s = clearedSheet();
  EXPECT_THROW(parsePrintFile("1", s, 76, 0), Failure);
  EXPECT_THROW(parsePrintFile("1", s, 0, -1), Failure);
}

// ---- Round trip ----

// Labels come back exactly; a number written bare comes back without the
// blanks that right-aligned it, so it shows as before; from then on the
// file and the texts stay the same.
TEST(PrintFileRoundTrip, WrittenFileReadsBackToTextsThatShowTheSame) {
  Sheet s = clearedSheet();
  s.usedLastRow = 3;
  s.usedLastCol = 3;
  s.text(0, 0) = "        12";
  s.text(0, 1) = "     Total";
  s.text(1, 0) = "   -200000";
  s.text(1, 1) = "Bucket 30\" last stage";
  s.text(1, 2) = "  12 apples";
  s.text(2, 3) = "   1,234.5";
  s.text(3, 0) = "         0";
  s.text(3, 2) = "Turbine, section 2, \"efficiency\"";
  Sheet back = clearedSheet();
  parsePrintFile(formatPrintFile(s), back, 0, 0);
  for (int r = 0; r <= 3; ++r)
    for (int c = 0; c <= 3; ++c) {
      SCOPED_TRACE(std::string(1, static_cast<char>('A' + c)) + std::to_string(r));
      const bool bareNumber = (r == 0 || r == 1) && c == 0;
      EXPECT_EQ(back.text(r, c), bareNumber ? std::string(withoutBlanks(s.text(r, c))) : s.text(r, c));
      EXPECT_EQ(padCellText(back.text(r, c)), padCellText(s.text(r, c)));
    }

  back.usedLastRow = 3;
  back.usedLastCol = 3;
  const std::string bytes = formatPrintFile(back);
  Sheet again = clearedSheet();
  parsePrintFile(bytes, again, 0, 0);
  EXPECT_EQ(again.cellText, back.cellText);
  again.usedLastRow = 3;
  again.usedLastCol = 3;
  EXPECT_EQ(formatPrintFile(again), bytes);
}

// ---- Files written by other programs ----

TEST(PrintFileReading, AnyBytesReadWithoutLineEndsInTexts) {
  std::mt19937 random(20240611);
  const std::string alphabet = std::string("\"\", \r\n\t\x1a" "a1-.E", 13) + std::string(1, '\0');
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    const int length = static_cast<int>(random() % 400);
    for (int i = 0; i < length; ++i) {
      bytes += round % 2 == 0 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
    }
    SCOPED_TRACE(round);
    Sheet s = clearedSheet();
    parsePrintFile(bytes, s, static_cast<int>(random() % 76), static_cast<int>(random() % 25));
    ASSERT_LE(s.usedLastRow, kMaxRow);
    ASSERT_LE(s.usedLastCol, kMaxCol);
    for (const auto& row : s.cellText)
      for (const std::string& text : row) ASSERT_EQ(text.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
  }
}

TEST(PrintFileReading, VeryLongLineAndNoEndLine) {
  const std::string longText(1 << 20, 'x');
  std::string bytes = "\"" + longText + "\"," + std::string(1 << 20, ',') + "5\n2";
  Sheet s = clearedSheet();
  const PrintFileRead result = parsePrintFile(bytes, s, 0, 0);
  EXPECT_EQ(s.text(0, 0), longText);
  EXPECT_EQ(result.droppedFields, 1);
  EXPECT_EQ(s.text(1, 0), "2");
}

// ---- Through the file service ----

class PrintFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    auto faulty = std::make_unique<FaultyFileSystem>(std::make_unique<PosixFileSystem>());
    faults = faulty.get();
    files = std::make_unique<FileService>(std::move(faulty), FileService::DriveMap{{'C', dir.str()}});
  }
  TempDir dir;
  FaultyFileSystem* faults = nullptr;
  std::unique_ptr<FileService> files;
};

TEST_F(PrintFileOnDisk, SaveAndRetrieveAtTheCursor) {
  writePrintFile(*files, "C:\\PLANT.PRN", oneRow({"        12", "     Total", kBlankCellText}));
  EXPECT_EQ(dir.read("PLANT.PRN"), "        12,\"     Total\",,\r\n" + kEndLine);
  Sheet s = clearedSheet();
  SheetView view;
  view.cursorRow = 4;
  view.cursorCol = 1;
  testing::SettingsRecords records;
  readWorksheet(*files, "C:\\plant.prn", FileFormat::PrintFile, s, view, records.settings);
  EXPECT_EQ(s.text(4, 1), "12");
  EXPECT_EQ(s.text(4, 2), "     Total");
}

TEST_F(PrintFileOnDisk, FailedSaveKeepsTheOldFile) {
  dir.write("PLANT.PRN", "old contents\r\n");
  const FileOp ops[] = {FileOp::Open, FileOp::Write, FileOp::Sync, FileOp::Close, FileOp::Rename};
  for (FileOp op : ops) {
    SCOPED_TRACE(static_cast<int>(op));
    faults->failOn(op, 1, ENOSPC);
    EXPECT_THROW(writePrintFile(*files, "C:\\PLANT.PRN", oneRow({"         1"})), Failure);
    EXPECT_TRUE(faults->faultHit());
    faults->clearFaults();
    EXPECT_EQ(dir.read("PLANT.PRN"), "old contents\r\n");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"PLANT.PRN"});
  }
}

TEST_F(PrintFileOnDisk, MissingFileFailsAndLeavesTheSheet) {
  Sheet s = clearedSheet();
  try {
    SheetView view;
    testing::SettingsRecords records;
    readWorksheet(*files, "C:\\NONE.PRN", FileFormat::PrintFile, s, view, records.settings);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), kFileNotFound);
  }
  EXPECT_EQ(s.text(0, 0), kBlankCellText);
}

}  // namespace
}  // namespace tg
