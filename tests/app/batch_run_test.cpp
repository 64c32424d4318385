// The batch run on the host's files in a scratch directory, read from the
// command line as main() reads it: the values it writes, the cells typed
// with --set, the failures named on standard error and the exit statuses,
// the pass limit, reads that fail and saves that round-trip or fail; and
// the same sheet recalculated by F9 on the headless program, cell for cell.
#include "app/batch_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "files/lotus_bytes.h"
#include "files/lotus_writer.h"
#include "files/native_file.h"
#include "files/temp_dir.h"
#include "files/worksheet_files.h"
#include "sheet/cell_names.h"
#include "sheet/text_value.h"
#include "support/csv_reader.h"
#include "support/batch_fixture.h"
#include "support/faulty_file_system.h"
#include "support/formula_fixture.h"
#include "support/scenario.h"
#include "support/settings_records.h"
#include "support/sheet_cells.h"
#include "support/xml_reader.h"

namespace tg {
namespace {

using testing::Cell;
using testing::cellAt;
using testing::CsvRecords;
using testing::readCsv;
using testing::Scenario;
using testing::sheetOf;
using testing::Result;
using testing::TempDir;

// A0 = 2, B0 = 3, C0 = A0 * B0; A1 a label.
const std::vector<Cell> kProduct = {{"A0", "2"}, {"B0", "3"}, {"C0", "+A0*B0"}, {"A1", "Total"}};

using BatchRun = testing::BatchFixture;

TEST_F(BatchRun, RecalculatesAndWritesTheValues) {
  writeSheet("PLANT.TG1", {{"A0", "1000"},
                           {"B0", "900"},
                           {"C0", "+H@PT(A0,B0)*2"},
                           {"A1", "Total"},
                           {"B1", "+A0+B0", "        17"},
                           {"C1", "12E3"},
                           {"A2", "+1/3"},
                           {"B2", "+0-1/4"},
                           {"C2", "+12345678"}});
  const Result r = run({"--recalc", path("PLANT.TG1"), "--csv", "A0..C2"});
  EXPECT_EQ(r.status, kBatchSucceeded);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(readCsv(r.out), (CsvRecords{{"1000", "900", "2896.176"},
                                        {"Total", "1900", "12000"},
                                        {"0.3333333", "-0.25", "12345680"}}));
}

TEST_F(BatchRun, SteamChoosesTheFormulation) {
  writeSheet("NEAR.TG1", {{"A0", "+H@PT(3203.6,705.4)"}, {"A1", "+X@PH(1.5,980)"}});
  EXPECT_EQ(csvAfter({"--recalc", path("NEAR.TG1")}, "A0..A1"), (CsvRecords{{"877.2202"}, {"0.1281086"}}));
  EXPECT_EQ(csvAfter({"--recalc", path("NEAR.TG1"), "--steam", "if97"}, "A0..A1"),
            (CsvRecords{{"944.1442"}, {"0.1278305"}}));
}

TEST_F(BatchRun, SetTypesIntoTheCellsBeforeTheRecalculation) {
  writeSheet("P.TG1", kProduct);
  const struct {
    std::vector<std::string> sets;
    CsvRecords values;  // A0..C1
    int status;
  } cases[] = {
      {{}, {{"2", "3", "6"}, {"Total", "", ""}}, kBatchSucceeded},
      {{"A0=4"}, {{"4", "3", "12"}, {"Total", "", ""}}, kBatchSucceeded},
      // in the order given
      {{"A0=1", "A0=5"}, {{"5", "3", "15"}, {"Total", "", ""}}, kBatchSucceeded},
      {{"B0=12E3"}, {{"2", "12000", "24000"}, {"Total", "", ""}}, kBatchSucceeded},
      // a formula as the FORMULA prompt takes it: capitals, no blanks
      {{"c0=+a0 - b0"}, {{"2", "3", "-1"}, {"Total", "", ""}}, kBatchSucceeded},
      {{"C1=.5*C0"}, {{"2", "3", "6"}, {"Total", "", "3"}}, kBatchSucceeded},
      {{"B1=-A0"}, {{"2", "3", "6"}, {"Total", "-2", ""}}, kBatchSucceeded},
      // a text that reads whole as a decimal number is that number, where
      // typing it would give a label (lower-case exponent, blanks) or a
      // formula (a sign or a point first)
      {{"A0=1e-05"}, {{"0.00001", "3", "0.00003"}, {"Total", "", ""}}, kBatchSucceeded},
      {{"A0=2.4e3"}, {{"2400", "3", "7200"}, {"Total", "", ""}}, kBatchSucceeded},
      {{"A0=1e+05"}, {{"100000", "3", "300000"}, {"Total", "", ""}}, kBatchSucceeded},
      {{"A0= 2400 "}, {{"2400", "3", "7200"}, {"Total", "", ""}}, kBatchSucceeded},
      {{"A0=-2.5E-1"}, {{"-0.25", "3", "-0.75"}, {"Total", "", ""}}, kBatchSucceeded},
      {{"A0=.5", "B0=+4"}, {{"0.5", "4", "2"}, {"Total", "", ""}}, kBatchSucceeded},
      {{"A0=1d2"}, {{"100", "3", "300"}, {"Total", "", ""}}, kBatchSucceeded},
      // not one whole number: a label, as typed
      {{"A0=2400 psia"}, {{"2400 psia", "3", "no calc"}, {"Total", "", ""}}, kBatchFormulaFailed},
      {{"A0=1,5"}, {{"1,5", "3", "no calc"}, {"Total", "", ""}}, kBatchFormulaFailed},
      // a label: the reference to it fails
      {{"A0=Hello"}, {{"Hello", "3", "no calc"}, {"Total", "", ""}}, kBatchFormulaFailed},
      // a formula replaced by a number
      {{"C0=7"}, {{"2", "3", "7"}, {"Total", "", ""}}, kBatchSucceeded},
      // labels that CSV must quote, and one beyond ASCII
      {{"A1=say \"hi\", then"}, {{"2", "3", "6"}, {"say \"hi\", then", "", ""}}, kBatchSucceeded},
      {{"B1=\xC2\xB0" "F"}, {{"2", "3", "6"}, {"Total", "\xC2\xB0" "F", ""}}, kBatchSucceeded},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sets));
    std::vector<std::string> args = {"--recalc", path("P.TG1")};
    for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
    EXPECT_EQ(csvAfter(args, "A0..C1", c.status), c.values);
  }
}

TEST_F(BatchRun, ANumberTypedIntoAGeneralCellStaysANumberForCsvButShowsAsText) {
  writeSheet("G.TG1", {{"A0", "Hello"}});
  const Result r = run({"--recalc", path("G.TG1"), "--set", "A0=5", "--csv", "A0", "--print", "A0"});
  EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
  EXPECT_EQ(r.out, "5\r\n         5\r\n");
}

TEST_F(BatchRun, EveryFailedFormulaIsNamedOnStandardError) {
  writeSheet("F.TG1", {{"A0", "1000"},
                       {"C0", "+@SQRT(-1)"},
                       {"C1", "+H@PT(-5,900)"},
                       {"C2", "+A9"},
                       {"C3", "+(2"},
                       {"C4", "+@FOO(1)"},
                       {"C5", "+2*@SQRT(4)+A9"},
                       {"C6", "+@GE_IPS(4000000,1.5,20,100)"},
                       {"C7", "+@ELEP(2400,0,600,85)"},
                       {"C8", "+@SQRT(A9)"},
                       {"D0", "+A0*2"}});
  const Result r = run({"--recalc", path("F.TG1"), "--csv", "C0..D8"});
  EXPECT_EQ(r.status, kBatchFormulaFailed);
  // In the order of the sweep; a failure inside a call names it.
  EXPECT_EQ(r.err,
            "C0: Evaluation error in @SQRT\n"
            "C1: Incorrect values in H@PT\n"
            "C2: EMPTY CELL\n"
            "C3: Evaluation error\n"
            "C4: ERROR in @FOO\n"
            "C5: EMPTY CELL\n"
            "C6: Evaluation error in @GE_IPS\n"
            "C7: Incorrect values in @ELEP\n"
            "C8: EMPTY CELL in @SQRT\n");
  const CsvRecords values = readCsv(r.out);
  ASSERT_EQ(values.size(), 9u);
  EXPECT_EQ(values[0], (std::vector<std::string>{"ERROR", "2000"}));
  for (std::size_t row = 0; row < values.size(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(values[row][0] == "ERROR" || values[row][0] == "no calc") << values[row][0];
  }
}

// A turbine call whose value the method extrapolates is named on a line of
// its own; the values stand and the exit status is what the formulas make it.
TEST_F(BatchRun, RangeWarningsGetALineEachAndLeaveTheStatus) {
  writeSheet("W.TG1", {{"B7", "+@GE_HPS1(1900000,2.5,2400,0,.31,3600,600,40,1,1)"},
                       {"B8", "+@GE_HPS1(1,3000000,2400,1000,3000000,.32187,600,60,6,0)"},
                       {"B9", "+@GE_HPS1(1,3000000,2400,1000,3000000,.32187,600,40,6,0)"},
                       {"C0", "+@GE_GL_B(500000,2000,.9,45,3600)"}});
  const Result r = run({"--recalc", path("W.TG1"), "--csv", "B7..B9"});
  EXPECT_EQ(r.status, kBatchSucceeded);
  EXPECT_EQ(r.err,
            "warning: B7: @GE_HPS1 TFR 8.0645 outside 0.2-1; vol flow 1116 outside 2E5-4E6; "
            "efficiency -1.8832E9 outside 0-100\n"
            "warning: B8: @GE_HPS1 pitch dia 60 outside 30-46\n"
            "warning: C0: @GE_GL_B rating 45 outside 50000-1E6; loss -0.47784 below 0\n");
  EXPECT_EQ(readCsv(r.out), (CsvRecords{{"-1883168000"}, {"82.36892"}, {"84.36992"}}));

  // With a failed formula too: the warnings, then the failure, status 1.
  writeSheet("X.TG1", {{"A0", "+@GE_ML_B(10000)"}, {"A1", "+A9"}});
  const Result failed = run({"--recalc", path("X.TG1")});
  EXPECT_EQ(failed.status, kBatchFormulaFailed);
  EXPECT_EQ(failed.err, "warning: A0: @GE_ML_B rating 10000 below 16500\nA1: EMPTY CELL\n");
}

TEST_F(BatchRun, AFailedFormulaNeverKeepsItsOldValue) {
  // C0 showed 42 once; its reference now meets an empty cell.
  writeSheet("S.TG1", {{"A0", "5"}, {"C0", "+A9*2", "        42"}, {"C1", "+C0+1", "        43"}});
  for (const char* order : {"columns", "rows"}) {
    SCOPED_TRACE(order);
    const Result r = run({"--recalc", path("S.TG1"), "--order", order, "--save", path("OUT.TG1"), "--csv", "C0"});
    EXPECT_EQ(r.status, kBatchFormulaFailed);
    EXPECT_EQ(r.out, "no calc\r\n");
    Sheet saved;
    SheetView view;
    parseNativeWorksheet(dir.read("OUT.TG1"), saved, view);
    EXPECT_EQ(saved.text(0, 2), "  no calc ");
  }
}

// The batch run sweeps again until no formula read a value that changed
// after it: by columns too it gives what F9 gives after a second press.
TEST_F(BatchRun, TheOrderIsF9sSweptUntilSettled) {
  // A0 changed to 6 after B0 = A0 * 2 showed 10 and A1 = B0 + 1 showed 11.
  writeSheet("O.TG1", {{"A0", "6"}, {"B0", "+A0*2", "        10"}, {"A1", "+B0+1", "        11"}});
  for (const char* order : {"columns", "rows", "natural"}) {
    SCOPED_TRACE(order);
    EXPECT_EQ(csvAfter({"--recalc", path("O.TG1"), "--order", order}, "A0..B1"), (CsvRecords{{"6", "12"}, {"13", ""}}));
  }
  EXPECT_EQ(csvAfter({"--recalc", path("O.TG1")}, "A0..B1"), (CsvRecords{{"6", "12"}, {"13", ""}}));
  // One sweep by columns is not enough, and the run says so.
  const Result once = run({"--recalc", path("O.TG1"), "--passes", "1", "--csv", "A1"});
  EXPECT_EQ(once.status, kBatchFormulaFailed);
  EXPECT_EQ(once.out, "11\r\n");
  EXPECT_EQ(once.err, "A1: still changing after 1 pass (it reads B0, which changed after it)\n");
  EXPECT_EQ(csvAfter({"--recalc", path("O.TG1"), "--passes", "1", "--order", "rows"}, "A1"), (CsvRecords{{"13"}}));
}

// The chain of the settling check: A8 = B8 + 1 and B8 = A9 * 2, A9 changed
// from 5 to 6, against the column sweep.
TEST_F(BatchRun, AChainAgainstTheSweepSettlesAtThirteen) {
  writeSheet("CHAIN.TG1", {{"A8", "+B8+1", "        11"}, {"B8", "+A9*2", "        10"}, {"A9", "6"}});
  const Result r = run({"--recalc", path("CHAIN.TG1"), "--csv", "A8"});
  EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "13\r\n");
}

// The natural order settles a chain in one sweep whatever its columns; a
// circle that no @ITER closes is named on standard error, and its reads
// among themselves are no failure to settle.
TEST_F(BatchRun, NaturalOrderSettlesChainsAndNamesACircle) {
  writeSheet("C.TG1", {{"A0", "+B0*10"}, {"B0", "+C0+1"}, {"C0", "2"}});
  const Result once = run({"--recalc", path("C.TG1"), "--passes", "1", "--csv", "A0"});
  EXPECT_EQ(once.status, kBatchFormulaFailed) << "by columns A0 reads B0 before B0 has a value";
  const Result columns = run({"--recalc", path("C.TG1"), "--csv", "A0"});
  EXPECT_EQ(columns.status, kBatchSucceeded) << "the second sweep settles it";
  EXPECT_EQ(columns.out, "30\r\n");
  const Result natural = run({"--recalc", path("C.TG1"), "--order", "natural", "--passes", "1", "--csv", "A0"});
  EXPECT_EQ(natural.status, kBatchSucceeded) << natural.err;
  EXPECT_EQ(natural.out, "30\r\n");

  writeSheet("R.TG1", {{"A0", "+B0", "         1"}, {"B0", "+A0+1", "         1"}});
  const Result circle = run({"--recalc", path("R.TG1"), "--order", "natural", "--csv", "B0"});
  EXPECT_EQ(circle.status, kBatchSucceeded);
  EXPECT_EQ(circle.err, "thermogrid: A0 reads itself through other cells without @ITER: swept by columns\n");
  EXPECT_EQ(circle.out, "2\r\n");

  writeSheet("S.TG1", {{"A0", "+A0+1", "         1"}});
  const Result itself = run({"--recalc", path("S.TG1"), "--order", "natural", "--csv", "A0"});
  EXPECT_EQ(itself.status, kBatchSucceeded);
  EXPECT_EQ(itself.err, "thermogrid: A0 refers to itself without @ITER: swept by columns\n");
  std::ifstream help(TG_SOURCE_DIR "/data/HELP.DOC", std::ios::binary);
  const std::string doc{std::istreambuf_iterator<char>(help), std::istreambuf_iterator<char>()};
  EXPECT_NE(doc.find("\"thermogrid: A0 refers to itself without @ITER: swept by columns\""), std::string::npos);
  EXPECT_EQ(itself.out, "2\r\n");
  const Result byColumns = run({"--recalc", path("R.TG1"), "--csv", "B0"});
  EXPECT_EQ(byColumns.status, kBatchSucceeded) << byColumns.err;
  EXPECT_EQ(byColumns.out, "2\r\n");
}

// A1 reads C5, which reads E0, in every form of the name the evaluation
// takes: the natural order puts C5 first, so one sweep settles A1.
TEST_F(BatchRun, NaturalOrderFollowsEveryFormOfACellName) {
  writeSheet("E.TG1", {});
  for (const char* form : {"+CB5", "+C4.6", "+C05", "+$C$5", "+@SUM(C5..5)", "+@ABS(-C5)"}) {
    SCOPED_TRACE(form);
    const Result r = run({"--recalc", path("E.TG1"), "--set", "C5=+E0", "--set", "E0=7", "--set",
                          std::string("A1=") + form, "--order", "natural", "--csv", "A1"});
    EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
    EXPECT_EQ(r.out, "7\r\n");
  }
}

TEST_F(BatchRun, IterationSweepsUntilItConvergesOrThePassLimit) {
  // A0 takes B0's value until the two agree within the tolerance in C0.
  // C0's value from the last recalculation: in column order A0 reads it
  // before C0 is reached, and a formula that shows "no calc" gives no value.
  writeSheet("I.TG1",
             {{"A0", "+@ITER(B0,A0,C0)", "         0"}, {"B0", "+A0/2+1", "         1"}, {"C0", ".001", "      .001"}});
  const Result converged = run({"--recalc", path("I.TG1"), "--csv", "A0"});
  EXPECT_EQ(converged.status, kBatchSucceeded) << converged.err;
  EXPECT_NEAR(std::stod(converged.out), 2.0, 0.002);

  // With no tolerance the sweep never ends by itself: A0 counts the passes.
  writeSheet("N.TG1", {{"A0", "+@ITER(B0,A0,C0)", "         0"}, {"B0", "+A0+1", "         1"}, {"C0", "0"}});
  const struct {
    std::vector<std::string> passes;
    const char* a0;
    const char* message;
  } cases[] = {
      {{"--passes", "5"}, "5\r\n", "A0: @ITER has not converged after 5 passes\n"},
      {{"--passes", "1"}, "1\r\n", "A0: @ITER has not converged after 1 pass\n"},
      {{}, "100\r\n", "A0: @ITER has not converged after 100 passes\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> args = {"--recalc", path("N.TG1"), "--csv", "A0"};
    args.insert(args.end(), c.passes.begin(), c.passes.end());
    const Result r = run(args);
    EXPECT_EQ(r.status, kBatchFormulaFailed);
    EXPECT_EQ(r.out, c.a0);
    EXPECT_EQ(r.err, c.message);
  }
}

TEST_F(BatchRun, AFileThatCannotBeReadStopsTheRunAndWritesNothing) {
  dir.write("DAMAGED.TG1", "THERMOGRID, 1.1\r\n 0 , 0 , 0 , 0 \r\n 0 , 0 \r\n     12\r\n");
  dir.write("NOT.WK1", "this is no Lotus worksheet");
  std::string tall;
  for (int line = 0; line < 80; ++line) tall += std::to_string(line) + ",\r\n";
  dir.write("TALL.PRN", tall);
  dir.write("WIDE.CSV", std::string(30, ',') + "far\r\n");
  dir.write("OLD.WK3", testing::lotus_bytes::recordWithLength(0x00, 26, testing::lotus_bytes::u16(0x1000) +
                                                                            std::string(24, '\0')));
  std::filesystem::create_directory(dir / "DIR.TG1");
  const struct {
    std::string file;
    std::string message;  // after "thermogrid: cannot read " and the name
  } cases[] = {
      {"MISSING.TG1", ": File does not exist or this is a NEW file."},
      {"MISSING.WK1", ": File does not exist or this is a NEW file."},
      {"DAMAGED.TG1", ": DISK ERROR (worksheet file: cell formula missing)"},
      {"NOT.WK1", ": NOT a Lotus File !"},
      {"TALL.PRN", ": 4 lines below row 75 did not fit on the sheet"},
      {"WIDE.CSV", ": 1 field right of column Y did not fit on the sheet"},
      {"OLD.WK3", ": NOT read ! It is a Lotus 1-2-3 release 3 worksheet (.WK3)."},
      {"DIR.TG1", ": DISK PATH/FILE ERROR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Result r = run({"--recalc", path(c.file), "--save", path("OUT.TG1"), "--csv", "A0"});
    EXPECT_EQ(r.status, kBatchFileFailed);
    EXPECT_EQ(r.err.rfind("thermogrid: cannot read " + path(c.file) + c.message, 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(dir.exists("OUT.TG1"));
  }
}

TEST_F(BatchRun, SavedSheetsReadBackInEveryFormat) {
  writeSheet("P.TG1", kProduct);
  const struct {
    std::string out;      // as given
    std::string written;  // the file it makes
    FileFormat format;
    bool keepsFormulas;
  } cases[] = {
      {"UPPER.TG1", "UPPER.TG1", FileFormat::Native, true},
      {"lower.tg1", "lower.tg1", FileFormat::Native, true},
      {"plain", "plain.TG1", FileFormat::Native, true},
      {"notes.txt", "notes.txt.TG1", FileFormat::Native, true},
      {"LOTUS.WK1", "LOTUS.WK1", FileFormat::Lotus, false},
      {"lotus.wks", "lotus.wks", FileFormat::Lotus, false},
      {"PRINT.PRN", "PRINT.PRN", FileFormat::PrintFile, false},
      {"VALUES.CSV", "VALUES.CSV", FileFormat::Csv, false},
      {"lower.csv", "lower.csv", FileFormat::Csv, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const Result r = run({"--recalc", path("P.TG1"), "--set", "A0=4", "--save", path(c.out)});
    EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
    ASSERT_TRUE(dir.exists(c.written));
    FileService files(std::make_unique<PosixFileSystem>(), FileService::DriveMap{});
    Sheet back;
    SheetView view;
    testing::SettingsRecords records;
    readWorksheet(files, path(c.written), c.format, back, view, records.settings);
    EXPECT_EQ(textValue(back.text(0, 0)), 4);
    EXPECT_EQ(textValue(back.text(0, 2)), 12);
    EXPECT_NE(back.text(1, 0).find("Total"), std::string::npos);
    EXPECT_EQ(back.formula(0, 2), c.keepsFormulas ? "+A0*B0" : "");
    // The saved sheet runs again as it was left.
    EXPECT_EQ(csvAfter({"--recalc", path(c.written)}, "A0..C0"), (CsvRecords{{"4", "3", "12"}}));
  }
}

// --save OUT.XLSX writes a workbook (read back cell by cell by
// tests/files/xlsx_read_back.py); the batch run cannot read one.
TEST_F(BatchRun, AWorkbookIsWrittenButNotRead) {
  writeSheet("P.TG1", kProduct);
  const Result saved = run({"--recalc", path("P.TG1"), "--save", path("book.xlsx")});
  EXPECT_EQ(saved.status, kBatchSucceeded) << saved.err;
  EXPECT_EQ(dir.read("book.xlsx").substr(0, 4), std::string("PK\x03\x04", 4));
  const Result read = run({"--recalc", path("book.xlsx"), "--csv", "A0"});
  EXPECT_EQ(read.status, kBatchFileFailed);
  EXPECT_EQ(read.err, "thermogrid: cannot read " + path("book.xlsx") +
                          ": NOT read ! It is an Excel workbook, which THERMOGRID writes but does not read.\n");
  EXPECT_EQ(read.out, "");
}

// What a file held in another form is told on standard error without
// failing the run; so are labels cut on saving.
TEST_F(BatchRun, WhatAFileKeepsInAnotherFormIsToldAndTheRunGoesOn) {
  namespace lb = testing::lotus_bytes;
  dir.write("F.WK1", lb::bof() + lb::formula(0, 0, 12.5, "\x03") + lb::label(0, 1, "'5-10") + lb::eof());
  const Result r = run({"--recalc", path("F.WK1"), "--csv", "A0..B0", "--save", path("OUT.WK1")});
  EXPECT_EQ(r.status, kBatchSucceeded);
  EXPECT_EQ(r.out, "12.5,5-10\r\n");
  EXPECT_EQ(r.err, "thermogrid: " + path("F.WK1") + ": read 1 formula as a value and 1 number-like label as a label\n");

  dir.write("LONG.CSV", std::string(300, 'x') + "\r\n");
  const Result cut = run({"--recalc", path("LONG.CSV"), "--save", path("LONG.WK1")});
  EXPECT_EQ(cut.status, kBatchSucceeded);
  EXPECT_EQ(cut.err, "thermogrid: " + path("LONG.WK1") + ": 1 label cut to 240 characters\n");
}

TEST_F(BatchRun, ASaveThatFailsKeepsTheOldFileAndWritesNothingElse) {
  writeSheet("P.TG1", kProduct);
  const struct {
    FileOp op;
    int err;
    const char* message;
  } cases[] = {
      {FileOp::Write, ENOSPC, "DISK FULL"},
      {FileOp::Sync, EIO, "DISK NOT READY"},
      {FileOp::Rename, EPERM, "DISK WRITE PROTECTED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    dir.write("OLD.TG1", "the old file");
    withFaults().failOn(c.op, 1, c.err, true);
    const Result r = run({"--recalc", path("P.TG1"), "--save", path("OLD.TG1"), "--csv", "A0"});
    EXPECT_EQ(r.status, kBatchFileFailed);
    EXPECT_EQ(r.err.rfind("thermogrid: cannot save " + path("OLD.TG1") + ": " + c.message, 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.read("OLD.TG1"), "the old file");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"OLD.TG1", "P.TG1"}));
  }
  // A name with nothing before its extension.
  const Result r = run({"--recalc", path("P.TG1"), "--save", path(".WK1")});
  EXPECT_EQ(r.status, kBatchFileFailed);
  EXPECT_NE(r.err.find("is not correct."), std::string::npos) << r.err;
}

TEST_F(BatchRun, PrintLaysTheRangeOutAsGoDoes) {
  writeSheet("P.TG1", {{"A0", "2"}, {"B0", "-5.5"}, {"C0", "+A0*1000000"}, {"A1", "A long label runs on"}});
  const Result r = run({"--recalc", path("P.TG1"), "--print", "A0..C1"});
  EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
  // The long label covers column B; column C's empty cell prints its ten
  // blanks after it.
  EXPECT_EQ(r.out,
            "      2.00      -5.50  2.000E+06 \r\n"
            "A long label runs on" + std::string(12, ' ') + "\r\n");
}

// ---- The settings saved with the sheet

class BatchRunWithSettings : public BatchRun {
 protected:
  // The cells, then the settings section the lines make.
  void writeSheetWithSettings(const std::string& name, const std::vector<Cell>& cells, const std::string& lines) {
    dir.write(name, formatNativeWorksheet(sheetOf(cells), SheetView{}) + "SETTINGS\r\n" + lines + "END SETTINGS\r\n");
  }
};

TEST_F(BatchRunWithSettings, TheSavedOrderIsUsedUnlessOrderIsGiven) {
  // By columns A0 reads B0 before B0 is swept; in the natural order after.
  writeSheetWithSettings("N.TG1", {{"A0", "+B0+1", "         1"}, {"B0", "+C0", "         0"}, {"C0", "5"}},
                         "ORDER=NATURAL\r\n");
  EXPECT_EQ(csvAfter({"--recalc", path("N.TG1"), "--passes", "1"}, "A0"), (CsvRecords{{"6"}}));
  const Result columns = run({"--recalc", path("N.TG1"), "--passes", "1", "--order", "columns", "--csv", "A0"});
  EXPECT_EQ(columns.status, kBatchFormulaFailed);
  EXPECT_EQ(columns.out, "1\r\n");
  // --order is for the run: a saved copy keeps the sheet's own order.
  EXPECT_EQ(run({"--recalc", path("N.TG1"), "--order", "rows", "--save", path("OUT.TG1")}).status, kBatchSucceeded);
  EXPECT_NE(dir.read("OUT.TG1").find("\r\nORDER=NATURAL\r\n"), std::string::npos);
}

// A sheet saved on IF97 recalculates on IF97 unless --steam says otherwise.
// --steam switches the sheet, so a saved copy names the formulation its
// values were worked out with.
TEST_F(BatchRunWithSettings, TheSavedSteamFormulationIsUsedUnlessSteamIsGiven) {
  writeSheetWithSettings("I.TG1", {{"A0", "+H@PT(3203.6,705.4)"}}, "STEAM=IF97\r\n");
  EXPECT_EQ(csvAfter({"--recalc", path("I.TG1")}, "A0"), (CsvRecords{{"944.1442"}}));
  EXPECT_EQ(csvAfter({"--recalc", path("I.TG1"), "--steam", "1969"}, "A0"), (CsvRecords{{"877.2202"}}));
  EXPECT_EQ(run({"--recalc", path("I.TG1"), "--save", path("SAME.TG1")}).status, kBatchSucceeded);
  EXPECT_NE(dir.read("SAME.TG1").find("\r\nSTEAM=IF97\r\n"), std::string::npos);
  EXPECT_EQ(run({"--recalc", path("I.TG1"), "--steam", "1969", "--save", path("OLD.TG1")}).status, kBatchSucceeded);
  EXPECT_EQ(dir.read("OLD.TG1").find("STEAM="), std::string::npos);
  EXPECT_EQ(csvAfter({"--recalc", path("OLD.TG1")}, "A0"), (CsvRecords{{"877.2202"}}));
  // A section that does not name it is a 1969 sheet's.
  writeSheetWithSettings("O.TG1", {{"A0", "+H@PT(3203.6,705.4)"}}, "ORDER=ROWS\r\n");
  EXPECT_EQ(csvAfter({"--recalc", path("O.TG1")}, "A0"), (CsvRecords{{"877.2202"}}));
}

TEST_F(BatchRunWithSettings, CurveWorksFromTheSavedFit) {
  writeSheetWithSettings("F.TG1", {{"A0", "+@CURVE(225)"}},
                         "FIT X=A1..A5 100 150 200 250 300\r\nFIT Y=B1..B5 9800 9350 9100 9020 9080\r\n"
                         "FIT TYPE=POLYNOMIAL\r\nFIT DEGREE=2\r\nFIT COEFFICIENTS=11168 -17.14 0.034\r\n");
  EXPECT_EQ(csvAfter({"--recalc", path("F.TG1")}, "A0"), (CsvRecords{{"9032.75"}}));
  // Without the coefficients the fit is not made: @CURVE fails as before.
  writeSheetWithSettings("S.TG1", {{"A0", "+@CURVE(225)"}}, "FIT TYPE=POLYNOMIAL\r\nFIT DEGREE=2\r\n");
  const Result stale = run({"--recalc", path("S.TG1"), "--csv", "A0"});
  EXPECT_EQ(stale.status, kBatchFormulaFailed);
  EXPECT_EQ(stale.err, "A0: Not all data defined in @CURVE\n");
}

TEST_F(BatchRunWithSettings, PrintSavedPrintsTheSavedRangeWithoutTitleOrCodes) {
  writeSheetWithSettings("P.TG1", {{"A0", "2"}, {"B0", "-5.5"}, {"C0", "7"}, {"A1", "Total"}},
                         "PRINT RANGE=A0..B1\r\nPRINT TITLE=Unit 2\r\nPRINT SETUP=\\027\\069\\\r\n");
  for (const char* saved : {"SAVED", "saved"}) {
    SCOPED_TRACE(saved);
    const Result r = run({"--recalc", path("P.TG1"), "--print", saved});
    EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
    EXPECT_EQ(r.out, "      2.00      -5.50 \r\n     Total           \r\n");
  }
  // A sheet without settings has a new sheet's range, A0 alone.
  writeSheet("Q.TG1", {{"A0", "2"}, {"B0", "3"}});
  EXPECT_EQ(run({"--recalc", path("Q.TG1"), "--print", "SAVED"}).out, "      2.00 \r\n");
  EXPECT_EQ(run({"--recalc", path("Q.TG1"), "--csv", "SAVED"}).status, kBatchBadUsage);
}

// A settings section that cannot be read whole: the run goes on with the
// cells and the settings that read, says what was not read and does not
// end as a success.
TEST_F(BatchRunWithSettings, ADamagedSectionIsToldAndFailsTheRun) {
  dir.write("D.TG1", formatNativeWorksheet(sheetOf({{"A0", "+B0+1"}, {"B0", "+C0"}, {"C0", "5"}}), SheetView{}) +
                         "SETTINGS\r\nORDER=NATURAL\r\nPRINT RANGE=A0..");
  const Result r = run({"--recalc", path("D.TG1"), "--passes", "1", "--csv", "A0"});
  EXPECT_EQ(r.status, kBatchFormulaFailed);
  EXPECT_EQ(r.out, "6\r\n") << "the natural order was read";
  EXPECT_EQ(r.err, "thermogrid: " + path("D.TG1") +
                       ": settings not read: PRINT RANGE; the section is cut short\n");
}

TEST_F(BatchRun, OutputsComeInTheOrderGiven) {
  writeSheet("P.TG1", kProduct);
  const Result r = run({"--recalc", path("P.TG1"), "--csv", "C0", "--print", "A1", "--csv", "A0..B0"});
  EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
  EXPECT_EQ(r.out, "6\r\n     Total\r\n2,3\r\n");
}

// A cell's control bytes come out as the screen shows them (code page 437
// glyphs in UTF-8), never raw: a label holding a terminal's title escape
// cannot retitle or drive the terminal that shows the output, and a tab
// in a cell moves no column.
TEST_F(BatchRun, ControlBytesOfACellComeOutAsTheScreenShowsThem) {
  writeSheet("ESC.TG1", {{"A0", "\x1B]2;PWNED\x07"}, {"B0", "a\tb"}, {"C0", "5"}});
  const std::string escape = "\xE2\x86\x90]2;PWNED\xE2\x80\xA2";  // the arrow and the bullet
  const std::string tab = "\xE2\x97\x8B";  // a circle
  struct Case {
    const char* option;
    std::string out;
  } cases[] = {
      {"--csv", escape + ",a" + tab + "b,5\r\n"},
      {"--print", escape + "        a" + tab + "b       5.00 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    const Result r = run({"--recalc", path("ESC.TG1"), c.option, "A0..C0"});
    EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.out.find_first_of("\x1B\x07\t"), std::string::npos);
  }
}

// A stream that takes nothing, as standard output on a full disk.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(BatchRun, StandardOutputThatCannotBeWrittenIsAFileFailure) {
  writeSheet("P.TG1", kProduct);
  const CommandLine line =
      parseCommandLine(std::vector<std::string_view>{"--recalc", path("P.TG1"), "--csv", "A0"});
  FileService files(std::make_unique<PosixFileSystem>(), FileService::DriveMap{});
  RefusingBuffer refusing;
  std::ostream out(&refusing);
  std::ostringstream err;
  EXPECT_EQ(runBatch(line.batch, files, out, err), kBatchFileFailed);
  EXPECT_EQ(err.str(), "thermogrid: standard output could not be written\n");
}

// The same sheet through F9 on the program and through the batch run gives
// the same text in every cell: values, failures, labels and iterations.
TEST_F(BatchRun, GivesTheCellTextsThatF9Gives) {
  const std::vector<Cell> cells = {
      {"A0", "1000"},
      {"B0", "900"},
      {"C0", "+H@PT(A0,B0)*2"},
      {"D0", "+C0/3", "         7"},
      {"A1", "+@ITER(B1,A1,C1)", "         0"},
      {"B1", "+A1/2+1", "         1"},
      {"C1", ".0001", "     .0001"},  // shown since the last recalculation, read before it is reached
      {"A2", "+@SQRT(-1)"},
      {"B2", "+@GE_IPS(4000000,1.5,20,100)", "        12"},
      {"C2", "+(2", "        12"},
      {"D2", "+@ELEP(2400,1000,600,85)"},
      {"A3", "Total"},
      {"B3", "+@SUM(A0..B0)"},
      {"C3", "+B3*@PI"},
      {"D3", "+@IF(A0>B0,A0,B0)"},
  };
  writeSheet("SAME.TG1", cells);
  const Result batch = run({"--recalc", path("SAME.TG1"), "--save", path("BATCH.TG1")});
  EXPECT_EQ(batch.status, kBatchFormulaFailed);
  EXPECT_EQ(batch.err, "A2: Evaluation error in @SQRT\nB2: Evaluation error in @GE_IPS\nC2: Evaluation error\n");
  Sheet batchSheet;
  SheetView batchView;
  parseNativeWorksheet(dir.read("BATCH.TG1"), batchSheet, batchView);

  Scenario s;
  clearSheet(s.sheet());
  parseNativeWorksheet(dir.read("SAME.TG1"), s.sheet(), s.view());
  redrawScreen(s.program.ui);
  s.keys({"F9"});
  s.run();
  for (int r = 0; r <= kMaxRow; ++r) {
    for (int c = 0; c <= kMaxCol; ++c) {
      SCOPED_TRACE(referenceText(r, c));
      // Drawing pads short texts in the sheet as the screen shows them (a
      // cell of no text shows ten blanks); the batch run draws nothing.
      EXPECT_EQ(padCellText(batchSheet.text(r, c)), padCellText(s.sheet().text(r, c)));
    }
  }
  EXPECT_NEAR(textValue(batchSheet.text(1, 0)), 2.0, 0.001);  // the iteration ran
}

// ---- Pictures from the saved graphs and fit

// Loads and heat rates of a unit, the first by a formula not yet
// calculated, so that the picture shows the recalculated value; graph A
// draws them.
const std::vector<Cell> kHeatRates = {{"A0", "MW"},   {"B0", "Heat rate"}, {"A1", "100"},  {"A2", "150"},
                                      {"A3", "200"},  {"A4", "250"},       {"A5", "300"},  {"B1", "+A1*98"},
                                      {"B2", "9350"}, {"B3", "9100"},      {"B4", "9020"}, {"B5", "9080"}};
constexpr const char* kHeatRateGraph =
    "GRAPH A=X A1..A5 Y B1..B5 STYLE BOTH GRID BOTH\r\nGRAPH X TITLE=Load, MW\r\n"
    "GRAPH Y TITLE=Heat rate, BTU/kWh at 60 \xF8" "F\r\n";
constexpr const char* kHeatRateFit =
    "FIT X=A1..A5 100 150 200 250 300\r\nFIT Y=B1..B5 9800 9350 9100 9020 9080\r\n"
    "FIT TYPE=POLYNOMIAL\r\nFIT DEGREE=2\r\n";

TEST_F(BatchRunWithSettings, PictureDrawsTheSavedGraphsAfterTheRecalculation) {
  writeSheetWithSettings("HEAT.TG1", kHeatRates, kHeatRateGraph);
  const Result r = run({"--recalc", path("HEAT.TG1"), "--set", "A5=350", "--picture", path("heat.svg")});
  EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
  EXPECT_EQ(r.err, "");
  const auto svg = testing::readXml(dir.read("heat.svg"));
  std::vector<std::string> texts;
  for (const testing::XmlElement* t : svg->all("text")) texts.push_back(t->text);
  const auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
  EXPECT_TRUE(has("HEAT.TG1: graph A"));
  EXPECT_TRUE(has("A: Heat rate"));
  EXPECT_TRUE(has("Heat rate, BTU/kWh at 60 \u00B0F"));
  // B1 as recalculated (9800, not 0) and A5 as --set gave it.
  EXPECT_TRUE(has("9800"));
  EXPECT_TRUE(has("9000"));
  EXPECT_FALSE(has("0"));
  EXPECT_TRUE(has("350"));
  // Every format by its extension, in any case.
  for (const char* name : {"heat.png", "HEAT.PDF"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(run({"--recalc", path("HEAT.TG1"), "--picture", path(name)}).status, kBatchSucceeded);
  }
  EXPECT_EQ(dir.read("heat.png").substr(1, 3), "PNG");
  EXPECT_TRUE(dir.read("HEAT.PDF").starts_with("%PDF-"));
}

TEST_F(BatchRunWithSettings, FitPictureDrawsTheFitMadeFromTheSavedData) {
  writeSheetWithSettings("HEAT.TG1", kHeatRates, kHeatRateFit);
  const Result r = run({"--recalc", path("HEAT.TG1"), "--fit-picture", path("fit.svg")});
  EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
  const std::string svg = dir.read("fit.svg");
  EXPECT_NE(svg.find(">HEAT.TG1: curve fit Y = F(X), degree 2</text>"), std::string::npos);
  EXPECT_NE(svg.find(">fitted curve, correlation .9995663</text>"), std::string::npos);
  EXPECT_NE(svg.find(">5 data points</text>"), std::string::npos);
  // The curve ends at the last point, not a sample past it: no axis beyond.
  EXPECT_NE(svg.find(">300</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">350</text>"), std::string::npos);
}

// What View or the fit's Graph would refuse: its reason, no file, and the
// run does not end as a success; the values are written all the same.
TEST_F(BatchRunWithSettings, WhatViewWouldRefuseIsToldAndFailsTheRun) {
  struct Case {
    const char* what;
    const char* settings;
    const char* option;
    const char* reason;
  } cases[] = {
      {"no graph", "", "--picture", "No graph is defined (none has Y cells): nothing drawn"},
      {"no X cells", "GRAPH A=Y B1..B5 STYLE BOTH GRID NONE\r\n", "--picture", "Graph A has no X cells: nothing drawn"},
      {"all X equal", "GRAPH A=X A1..A1 Y B1..B5 STYLE BOTH GRID NONE\r\n", "--picture",
       "Graph A, X cells: one cell, and a graph needs two or more: nothing drawn"},
      {"equal values", "GRAPH A=X A1..A5 Y C1..C5 STYLE BOTH GRID NONE\r\n", "--picture",
       "All Y values are equal: nothing drawn"},
      {"no fit", "", "--fit-picture", "Not all data defined"},
      {"a degree too high", "FIT X=A1..A3 1 2 3\r\nFIT Y=B1..B3 2 4 6\r\nFIT TYPE=POLYNOMIAL\r\nFIT DEGREE=5\r\n",
       "--fit-picture",
       "The designated degree of the polynomial function must be an integer from 1 to 10 which is less than ( 3 ) "
       "the number of data points. To continue execution, enter a value which satisfies this criteria."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeSheetWithSettings("R.TG1", kHeatRates, c.settings);
    const Result r = run({"--recalc", path("R.TG1"), c.option, path("out.png"), "--csv", "A1"});
    EXPECT_EQ(r.status, kBatchFormulaFailed);
    EXPECT_EQ(r.err, "thermogrid: " + path("out.png") + " not drawn: " + c.reason + "\n");
    EXPECT_EQ(r.out, "100\r\n");
    EXPECT_FALSE(dir.exists("out.png"));
  }
}

TEST_F(BatchRunWithSettings, APictureNameNeedsAPictureExtension) {
  writeSheetWithSettings("HEAT.TG1", kHeatRates, kHeatRateGraph);
  for (const char* option : {"--picture", "--fit-picture"}) {
    SCOPED_TRACE(option);
    const Result r = run({"--recalc", path("HEAT.TG1"), option, path("heat.jpg")});
    EXPECT_EQ(r.status, kBatchBadUsage);
    EXPECT_EQ(r.err, std::string(option) + " needs a file name ending in .png, .svg or .pdf");
    EXPECT_EQ(run({option, path("heat.png")}).err, std::string(option) + " needs --recalc FILE");
  }
}

// A picture is saved as a sheet is: the old file stays whole when the new
// one cannot be written, and the run says why with status 3.
TEST_F(BatchRunWithSettings, APictureThatCannotBeWrittenKeepsTheOldFile) {
  writeSheetWithSettings("HEAT.TG1", kHeatRates, kHeatRateGraph);
  dir.write("heat.png", "the old picture");
  withFaults().failOn(FileOp::Write, 1, ENOSPC);
  const Result r = run({"--recalc", path("HEAT.TG1"), "--picture", path("heat.png")});
  EXPECT_EQ(r.status, kBatchFileFailed);
  EXPECT_TRUE(r.err.starts_with("thermogrid: cannot save " + path("heat.png") + ": ")) << r.err;
  EXPECT_EQ(dir.read("heat.png"), "the old picture");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"HEAT.TG1", "heat.png"}));
}

}  // namespace
}  // namespace tg
