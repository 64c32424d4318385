// The case file read whole before a case runs: the header's cells and each
// case's texts, and every bad file refused with a message that names its
// line.
#include "app/case_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg {
namespace {

// Passes the raw bytes of a case file to readCaseFile and checks the CaseFileRead that comes back,
// which holds either a table or a problem text. The first test reads one good file that mixes line
// endings, quoting, an empty line and UTF-8, and checks cells, line numbers and texts. The second
// runs a list of bad files and compares the start of each message.
TEST(CaseFile, TheHeaderNamesTheInputsAndEachLineIsACase) {
  // The literal is split before F because a hex escape takes every hex digit that follows, so
  // \xB0F would be one escape out of range.
  const CaseFileRead read = readCaseFile("b0, C12 ,y75\r\n1800,1.5,x\r\n\r\n\"2,400\",,\xC2\xB0" "F\r\n");
  ASSERT_TRUE(read.table) << read.problem;
  const CaseTable& t = *read.table;
  // A CellRef here is row first, then column from zero, so C12 is {12, 2} and y75 is {75, 24}.
  EXPECT_EQ(t.inputs, (std::vector<CellRef>{{0, 1}, {12, 2}, {75, 24}}));
  ASSERT_EQ(t.cases.size(), 2u) << "the empty line is passed over";
  EXPECT_EQ(t.cases[0].line, 2);
  EXPECT_EQ(t.cases[0].texts, (std::vector<std::string>{"1800", "1.5", "x"}));
  // The empty third line makes no case but is still counted, so the number matches the line in the
  // file.
  EXPECT_EQ(t.cases[1].line, 4);
  EXPECT_EQ(t.cases[1].texts, (std::vector<std::string>{"2,400", "", "\xF8" "F"})) << "UTF-8 in code page 437";
}

TEST(CaseFile, ABadFileIsRefusedNamingItsLine) {
  const struct {
    const char* what;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"empty", "", "the file is empty: its first line must name the input cells (B0,B3)"},
      {"empty lines only", "\n\r\n", "the file is empty: its first line must name the input cells (B0,B3)"},
      {"a header alone", "B0,B3\n", "no cases: only the header line, and no line of values below it"},
      {"a cell off the sheet", "B0,Z3\n1,2\n", "line 1: 'Z3' is no cell of the sheet (A0..Y75)"},
      {"a row off the sheet", "A76\n1\n", "line 1: 'A76' is no cell of the sheet (A0..Y75)"},
      {"a range", "A0..A3\n1\n", "line 1: 'A0..A3' is no cell of the sheet (A0..Y75)"},
      {"a label", "Pressure,B3\n1,2\n", "line 1: 'PRESSURE' is no cell of the sheet (A0..Y75)"},
      {"an empty header field", "B0,,B3\n1,2,3\n", "line 1: field 2 is empty, where it must name an input cell"},
      {"a cell twice", "B0,B3,b0\n1,2,3\n", "line 1: B0 is named twice"},
      {"a missing field", "B0,B3\n1,2\n3\n4,5\n", "line 3: 1 field, where the header names 2 cells"},
      {"an extra field", "B0,B3\n1,2\n3,4,5\n", "line 3: 3 fields, where the header names 2 cells"},
      {"an extra comma", "B0\n1,\n", "line 2: 2 fields, where the header names 1 cell"},
      {"a quote not closed", "B0\n1\n\"2\n3\n", "line 3: a quoted field is not closed"},
      {"text after a quote", "B0\n\"1\"0\n", "line 2: text after the closing quote of a field"},
      {"a control character", "B0,B3\n1,a\tb\n",
       "line 2: B3: the text holds a character the sheet cannot hold (a control character, or one outside code "
       "page 437)"},
      {"a character beyond code page 437", "B0\n\xE2\x82\xAC\n", "line 2: B0: the text holds a character"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CaseFileRead read = readCaseFile(c.bytes);
    EXPECT_FALSE(read.table);
    // rfind from position 0 can match only at the start, so a row may give just the beginning of
    // its message, as the last one does.
    EXPECT_EQ(read.problem.rfind(c.problem, 0), 0u) << read.problem;
  }
}

}  // namespace
}  // namespace tg
