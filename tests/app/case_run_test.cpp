// Case tables, thermogrid --recalc FILE --cases CASES.csv --result RANGE:
// each case's line is what a run of its own with --set gives, in the order
// of the cases whatever the number of threads; failing cases are told and
// the others go on; numbers go round through the output, --set and typing
// on the sheet; bad or unreadable case files stop the run before its first
// line; progress goes only where it is asked to.
#include "app/case_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "files/csv_values.h"
#include "platform/cp437.h"
#include "sheet/number_recognition.h"
#include "sheet/text_value.h"
#include "support/batch_fixture.h"
#include "support/scenario.h"

namespace tg {
namespace {

using testing::Cell;
using testing::CsvRecords;
using testing::readCsv;
using testing::Result;
using testing::Scenario;

// B0 throttle pressure, B1 temperature; the enthalpy, the entropy, an end
// point at 100 psia and the work from them.
const std::vector<Cell> kCycle = {{"B0", "2400"},
                                  {"B1", "1000"},
                                  {"B2", "+H@PT(B0,B1)"},
                                  {"B3", "+S@PT(B0,B1)"},
                                  {"B4", "+@ELEP(B0,B1,100,85)"},
                                  {"B5", "+B2-B4"}};

class CaseTable : public testing::BatchFixture {
 protected:
  void SetUp() override { writeSheet("CYCLE.TG1", kCycle); }

  // The case table of CYCLE.TG1 from `cases`, B2..B5 written for each.
  Result runCases(const std::string& cases, std::vector<std::string> more = {}) {
    dir.write("CASES.CSV", cases);
    std::vector<std::string> args = {"--recalc", path("CYCLE.TG1"), "--cases", path("CASES.CSV"), "--result",
                                     "B2..B5"};
    args.insert(args.end(), more.begin(), more.end());
    return run(args);
  }
};

// The lines of `text`, each ended by a line feed.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(CaseTable, EachCaseGivesTheLineOfARunOfItsOwn) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2400", "1000"}, {"1800", "950"}, {"0", "1000"}, {"600", "+B0"}, {"1e3", "9E2"}, {"Throttle", "1000"}};
  std::string file = "B0,B1\r\n";
  for (const auto& [p, t] : cases) file += p + "," + t + "\r\n";
  const Result table = runCases(file);
  EXPECT_EQ(table.status, kBatchFormulaFailed) << "cases 3 and 6 fail";

  std::string out, err;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Result one = run({"--recalc", path("CYCLE.TG1"), "--set", "B0=" + cases[i].first, "--set",
                            "B1=" + cases[i].second, "--csv", "B0..B5"});
    std::string line;  // the column B0..B5 as one record
    for (const auto& record : readCsv(one.out)) line += (line.empty() ? "" : ",") + record.at(0);
    out += line + "\r\n";
    for (const std::string& line : linesOf(one.err)) err += "case " + std::to_string(i + 1) + ": " + line + "\n";
  }
  EXPECT_EQ(table.out, out);
  EXPECT_EQ(table.err, err);
}

TEST_F(CaseTable, AFailingCaseWritesItsCellsTextsAndTheOthersGoOn) {
  const Result r = runCases("B0,B1\n2400,1000\n0,1000\n1800,1000\n");
  EXPECT_EQ(r.status, kBatchFormulaFailed);
  EXPECT_EQ(r.out,
            "2400,1000,1460.627,1.53257,1181.314,279.313\r\n"
            "0,1000,ERROR,ERROR,ERROR,no calc\r\n"
            "1800,1000,1480.669,1.574939,1212.684,267.985\r\n");
  EXPECT_EQ(r.err,
            "case 2: B2: Incorrect values in H@PT\n"
            "case 2: B3: Incorrect values in S@PT\n"
            "case 2: B4: Incorrect values in @ELEP\n"
            "case 2: B5: EMPTY CELL\n");

  const Result good = runCases("B0,B1\n2400,1000\n1800,1000\n");
  EXPECT_EQ(good.status, kBatchSucceeded);
  EXPECT_EQ(good.err, "");
}

TEST_F(CaseTable, OneThreadOrManyGiveTheSameBytes) {
  // Cases that fail, that take the iterative modes' longer ways, labels,
  // formulas and numbers in every form, so that threads finish out of turn.
  std::string file = "B1,B0\n";
  const char* pressures[] = {"2400", "0", "1e-05", " 14.7 ", "3.2E3", "Throttle", "+B1*2", "-5", "800"};
  for (int i = 0; i < 400; ++i)
    file += std::to_string(400 + (i * 37) % 700) + "," + pressures[i % std::size(pressures)] + "\n";
  for (const char* steam : {"1969", "if97"}) {
    SCOPED_TRACE(steam);
    const Result one = runCases(file, {"--steam", steam, "--jobs", "1"});
    EXPECT_EQ(one.status, kBatchFormulaFailed);
    EXPECT_EQ(linesOf(one.out).size(), 400u);
    for (const char* jobs : {"2", "8", "13", "400"}) {
      SCOPED_TRACE(jobs);
      const Result many = runCases(file, {"--steam", steam, "--jobs", jobs});
      EXPECT_EQ(many.status, one.status);
      EXPECT_EQ(many.out, one.out);
      EXPECT_EQ(many.err, one.err);
    }
  }
}

TEST_F(CaseTable, AnEmptyFieldKeepsItsPlaceInTheLine) {
  // An empty input leaves its cell empty; its field is still there, first
  // on the line or not, so that every line has a field for each cell.
  const Result first = runCases("B0,B1\n,1000\n");
  EXPECT_EQ(first.out, ",1000,ERROR,ERROR,ERROR,no calc\r\n");
  const Result last = runCases("B1,B0\n1000,\n");
  EXPECT_EQ(last.out, "1000,,ERROR,ERROR,ERROR,no calc\r\n");
}

TEST_F(CaseTable, SetTypesIntoTheSheetBeforeEachCase) {
  EXPECT_EQ(runCases("B0\n2400\n", {"--set", "B1=900"}).out, "2400,1389.917,1.482361,1137.094,252.823\r\n");
  EXPECT_EQ(runCases("B0,B1\n2400,1000\n", {"--set", "B1=900"}).out,
            "2400,1000,1460.627,1.53257,1181.314,279.313\r\n")
      << "the case's own value wins";
}

TEST_F(CaseTable, AControlByteOfACellGoesOutAsItsGlyph) {
  writeSheet("LABEL.TG1", {{"B0", "1"}, {"C0", "say\x1b[2Jhi"}});
  const Result r = run({"--recalc", path("LABEL.TG1"), "--cases", "-", "--result", "C0"}, "B0\n2\n");
  EXPECT_EQ(r.out, "2,say" + utf8AsShown("\x1b") + "[2Jhi\r\n") << "no escape reaches the terminal or file";
}

TEST_F(CaseTable, StandardInputHoldsTheCases) {
  const Result r = run({"--recalc", path("CYCLE.TG1"), "--cases", "-", "--result", "B5"}, "B0\n2400\n1800\n");
  EXPECT_EQ(r.status, kBatchSucceeded) << r.err;
  EXPECT_EQ(r.out, "2400,279.313\r\n1800,267.985\r\n");
}

// A number in any form a script may write reads as that number (the
// formula reading it gives a value, not EMPTY CELL), is written in
// decimals, and what is written reads back as the same value through the
// case file, through --set and through typing on the sheet.
TEST_F(CaseTable, NumbersInEveryFormGoRound) {
  const struct {
    const char* given;
    double value;
  } forms[] = {
      {"1e-05", 1e-05},  {"2.4E3", 2400},   {"2.4e3", 2400},   {"100000", 100000},   {" 2400 ", 2400},
      {"1e+05", 100000}, {"1E5", 100000},   {"-1e-05", -1e-05}, {".5", 0.5},         {"+5", 5},
      {"1D3", 1000},     {"-2.5E+2", -250}, {"12345678", 12345678}, {"3.4E38", 3.4e38}, {"1.5e-20", 1.5e-20},
  };
  writeSheet("ECHO.TG1", {{"B0", "1"}, {"B1", "+B0*1"}});
  std::string file = "B0\n";
  for (const auto& form : forms) file += std::string(form.given) + "\n";
  dir.write("FORMS.CSV", file);
  const Result r = run({"--recalc", path("ECHO.TG1"), "--cases", path("FORMS.CSV"), "--result", "B1"});
  EXPECT_EQ(r.status, kBatchSucceeded);
  EXPECT_EQ(r.err, "");
  const CsvRecords lines = readCsv(r.out);
  ASSERT_EQ(lines.size(), std::size(forms));

  std::string written = "B0\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& form = forms[i];
    SCOPED_TRACE(form.given);
    const std::string& text = lines[i][0];
    EXPECT_EQ(text, fullDecimal(form.value));
    EXPECT_EQ(text.find_first_of("eEdD"), std::string::npos);
    const double formula = textValue(lines[i][1]);
    EXPECT_NEAR(formula, form.value, std::fabs(form.value) * 1e-6) << "the formula read the number";
    written += text + "\n";

    // through --set
    EXPECT_EQ(csvAfter({"--recalc", path("ECHO.TG1"), "--set", "B0=" + text}, "B0"), (CsvRecords{{text}}));

    // through typing on the sheet: a label or number entry, or a formula
    // for a negative number; the cell then reads as the same single
    Scenario s;
    s.type(text).keys({"Enter"});
    s.run();
    const std::string& cell = s.sheet().cellText[0][0];
    EXPECT_TRUE(readsAsNumber(cell)) << cell;
    EXPECT_EQ(static_cast<float>(textValue(cell)), static_cast<float>(form.value)) << cell;
  }

  // through the case file: the written numbers give the same lines again
  dir.write("WRITTEN.CSV", written);
  EXPECT_EQ(run({"--recalc", path("ECHO.TG1"), "--cases", path("WRITTEN.CSV"), "--result", "B1"}).out, r.out);
}

TEST_F(CaseTable, ABadCaseFileStopsTheRunBeforeItsFirstLine) {
  const struct {
    const char* what;
    const char* bytes;
    const char* message;
  } cases[] = {
      {"a missing field", "B0,B1\n2400,1000\n1800\n", "line 3: 1 field, where the header names 2 cells"},
      {"an extra field", "B0,B1\n2400,1000,7\n", "line 2: 3 fields, where the header names 2 cells"},
      {"a cell off the sheet", "B0,B99\n2400,1000\n", "line 1: 'B99' is no cell of the sheet (A0..Y75)"},
      {"a cell named twice", "B0,B1,b0\n2400,1000,1\n", "line 1: B0 is named twice"},
      {"an empty file", "", "the file is empty: its first line must name the input cells (B0,B3)"},
      {"no cases", "B0,B1\n", "no cases: only the header line, and no line of values below it"},
      {"a quote not closed", "B0\n2400\n\"1800\n600\n", "line 3: a quoted field is not closed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = runCases(c.bytes);
    EXPECT_EQ(r.status, kBatchBadUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "thermogrid: " + path("CASES.CSV") + ": " + c.message + "\n");
  }
  const Result fromInput = run({"--recalc", path("CYCLE.TG1"), "--cases", "-", "--result", "B5"}, "B0\n1,2\n");
  EXPECT_EQ(fromInput.status, kBatchBadUsage);
  EXPECT_EQ(fromInput.err, "thermogrid: standard input: line 2: 2 fields, where the header names 1 cell\n");
}

TEST_F(CaseTable, ACaseFileThatCannotBeReadIsStatus3) {
  Result r = run({"--recalc", path("CYCLE.TG1"), "--cases", path("MISSING.CSV"), "--result", "B5"});
  EXPECT_EQ(r.status, kBatchFileFailed);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("thermogrid: cannot read " + path("MISSING.CSV") + ": File does not exist", 0), 0u) << r.err;

  r = run({"--recalc", path("CYCLE.TG1"), "--cases", dir.str(), "--result", "B5"});
  EXPECT_EQ(r.status, kBatchFileFailed) << "a directory";
  EXPECT_EQ(r.err.rfind("thermogrid: cannot read " + dir.str() + ": ", 0), 0u) << r.err;

  dir.write("CASES.CSV", "B0\n2400\n");
  withFaults().failOn(FileOp::Open, 2, EACCES);  // the sheet opens, the case file does not
  r = run({"--recalc", path("CYCLE.TG1"), "--cases", path("CASES.CSV"), "--result", "B5"});
  EXPECT_EQ(r.status, kBatchFileFailed);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("thermogrid: cannot read " + path("CASES.CSV") + ": ", 0), 0u) << r.err;

  CaseTableHost host;
  std::istream unreadable(nullptr);
  host.standardInput = &unreadable;
  r = run({"--recalc", path("CYCLE.TG1"), "--cases", "-", "--result", "B5"}, "", host);
  EXPECT_EQ(r.status, kBatchFileFailed);
  EXPECT_EQ(r.err, "thermogrid: cannot read the cases from standard input\n");
}

TEST_F(CaseTable, ACaseFileLargerThanAWorksheetMayBeIsRead) {
  // Past the size a worksheet file may have, as standard input would take
  // it: cases of a megabyte each, blanks around their number.
  const std::size_t lines = kMaxReadBytes / (1u << 20) + 1;
  std::string file = "B0\n", out;
  for (std::size_t i = 0; i < lines; ++i) {
    file += std::string(1u << 20, ' ') + "2400\n";
    out += "2400,1460.627,1.53257,1181.314,279.313\r\n";
  }
  const Result named = runCases(file);
  EXPECT_EQ(named.status, kBatchSucceeded) << named.err;
  EXPECT_EQ(named.out, out);
}

TEST_F(CaseTable, StandardOutputThatCannotBeWrittenIsStatus3) {
  dir.write("CASES.CSV", "B0\n2400\n1800\n");
  const std::string sheet = path("CYCLE.TG1"), cases = path("CASES.CSV");
  const std::vector<std::string_view> args = {"--recalc", sheet, "--cases", cases, "--result", "B5"};
  const CommandLine line = parseCommandLine(args);
  FileService files(std::make_unique<PosixFileSystem>(), {});
  std::ostream closed(nullptr);
  std::ostringstream err;
  EXPECT_EQ(runBatch(line.batch, files, closed, err), kBatchFileFailed);
  EXPECT_EQ(err.str(), "thermogrid: standard output could not be written\n");
}

TEST_F(CaseTable, AStopSignalEndsTheRunAfterAWholeLine) {
  std::string file = "B0\n";
  for (int p = 100; p < 500; ++p) file += std::to_string(p) + "\n";
  const std::vector<std::string> all = linesOf(runCases(file).out);
  ASSERT_EQ(all.size(), 400u);

  dir.write("CASES.CSV", file);
  const std::string sheet = path("CYCLE.TG1"), cases = path("CASES.CSV");
  const std::vector<std::string_view> args = {"--recalc", sheet, "--cases", cases, "--result", "B2..B5", "--jobs", "8"};
  const CommandLine line = parseCommandLine(args);
  FileService files(std::make_unique<PosixFileSystem>(), {});
  std::ostringstream out, err, progress;
  int asked = 0;
  CaseTableHost host;
  host.progress = &progress;
  host.stopSignal = [&] { return ++asked < 3 ? 0 : SIGINT; };  // comes while the third line is written
  try {
    runBatch(line.batch, files, out, err, host);
    ADD_FAILURE() << "the run did not stop";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.signal, SIGINT);
    EXPECT_EQ(exit.status, 128 + SIGINT);
  }
  EXPECT_EQ(out.str(), all[0] + "\n" + all[1] + "\n" + all[2] + "\n") << "three whole lines, then nothing";
  EXPECT_EQ(err.str(), "");
}

TEST_F(CaseTable, ProgressGoesOnlyWhereItIsAsked) {
  std::string file = "B0\n";
  for (int p = 100; p < 140; ++p) file += std::to_string(p) + "\n";
  const Result quiet = runCases(file);
  EXPECT_EQ(quiet.err, "") << "no progress unless asked";

  dir.write("CASES.CSV", file);
  std::ostringstream progress;
  double now = 0;
  CaseTableHost host;
  host.progress = &progress;
  host.clock = [&] { return now += 0.2; };
  const Result shown =
      run({"--recalc", path("CYCLE.TG1"), "--cases", path("CASES.CSV"), "--result", "B2..B5"}, "", host);
  EXPECT_EQ(shown.out, quiet.out);
  EXPECT_EQ(shown.err, "");
  const std::string text = progress.str();
  EXPECT_NE(text.find(" of 40 cases"), std::string::npos) << text;
  EXPECT_NE(text.find(" a second"), std::string::npos) << text;
  ASSERT_GE(text.size(), 2u);
  const std::string last = text.substr(text.rfind('\r', text.size() - 2) + 1);
  EXPECT_EQ(last.find_first_not_of(' '), last.size() - 1) << "the line is wiped at the end";
  EXPECT_EQ(last.back(), '\r');
}

}  // namespace
}  // namespace tg
