// The worked examples of the shipped help text, run in the program: each
// formula as HELP.DOC writes it must give the value HELP.DOC states, so the
// help cannot drift from what the program computes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/temp_dir.h"
#include "support/scenario.h"

namespace tg {
namespace {

using testing::CurrentDirectoryGuard;
using testing::Scenario;
using testing::TempDir;

std::string helpDoc() {
  std::ifstream in(TG_SOURCE_DIR "/data/HELP.DOC", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Input {
  int row, col;
  const char* text;
};

struct Example {
  const char* formula;  // as HELP.DOC writes it; a "+" is typed first when it has no sign
  std::vector<Input> inputs;
  const char* value;  // the cell's text, blanks trimmed
  const char* shown;  // what HELP.DOC says it gives
};

// Lines ended by CR LF, without it.
std::vector<std::string> crLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

// Lines first..last as HELP.DOC shows a printout: three columns in, without
// trailing blanks, between two line ends.
std::string shownInHelp(const std::vector<std::string>& lines, std::size_t first, std::size_t last) {
  std::string block = "\r\n";
  for (std::size_t i = first; i <= last && i < lines.size(); ++i) {
    std::string line = "   " + lines[i];
    line.erase(line.find_last_not_of(' ') + 1);
    block += line + "\r\n";
  }
  return block;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The formula typed into C1 after the inputs were put in their cells.
Scenario& typeFormula(Scenario& s, const std::string& formula, const std::vector<Input>& inputs) {
  for (const Input& in : inputs) s.sheet().text(in.row, in.col) = padCellText(in.text);
  s.sheet().cursorCol = 2;
  s.sheet().cursorRow = 1;
  redrawScreen(s.program.ui);
  s.type(formula[0] == '+' || formula[0] == '-' ? formula : "+" + formula);
  s.keys({"Enter"});
  s.run();
  return s;
}

TEST(HelpExamples, FormulasGiveTheValuesTheHelpStates) {
  const std::vector<Input> b3b4 = {{3, 1, "1000"}, {4, 1, "900"}};
  const std::vector<Input> a1 = {{1, 0, "1234.5678"}};
  const std::vector<Input> minusA1 = {{1, 0, "-1234.5678"}};
  const Example examples[] = {
      // formulas (section 7)
      {"+H@PT(B3,B4)*2", b3b4, "2896.176", "2,896.18"},
      // general functions (section 9)
      {"+@ROUND(A1,-2)", a1, "1234.57", "1234.57"},
      {"+@ROUND(A1,2)", a1, "1200", "1200"},
      {"+@ROUND(A1,-2)", minusA1, "-1234.57", "-1234.57"},
      {"+@ROUND(A1,0)", minusA1, "-1235", "-1235"},
      {"+@CHOOSE(2,10,20,30)", {}, "20", "20"},
      {"+@LINEAR(5,0,0,10,100)", {}, "50", "50"},
      {"+@FF(0,1,1000)", {}, ".064", ".064"},
      {"+@COLOR(A1,14)", {}, "14", "14"},
      // steam (section 10)
      {"+P@TSAT(212)", {}, "14.69862", "14.69862"},
      {"+T@PSAT(14.696)", {}, "211.9912", "211.9912"},
      {"+H@PSATV(100)", {}, "1187.819", "1187.819"},
      {"+H@PSATL(100)", {}, "298.6092", "298.6092"},
      {"+V@PH(1000,1300)", {}, ".5773674", ".5773674"},
      {"+S@HSATL(500)", {}, ".7012385", ".7012385"},
      {"+H@PT(1000,900)", {}, "1448.088", "1448.088"},
      {"+S@PT(1000,900)", {}, "1.611977", "1.611977"},
      {"+T@PH(100,800)", {}, "327.856", "327.856"},
      {"+H@TSAT(212)", {}, "0", "gives 0"},
      {"P@TSAT(705.4448)", {}, "3203.6", "3203.6"},
      // turbine (section 11)
      {"+@ELEP(1000,900,100,85)", {}, "1232.634", "1232.634"},
      {"+@GE_DELEP0(2,1000)", {}, "1012.985", "1012.985"},
      {"+@GE_DELEP0(3.5,1000)", {}, "1039.354", "1039.354"},
      {"+@UEEP(500000,2,B1,1000,30,50)", {{1, 1, "1012.985"}}, "1027.135", "1027.135"},
      {"+@GE_HPELH(300,1448.088,1.611977,1232.634,1.657594)", {}, "1326.433", "1326.433"},
  };
  const std::string doc = helpDoc();
  ASSERT_FALSE(doc.empty()) << "data/HELP.DOC is missing";
  for (const Example& e : examples) {
    SCOPED_TRACE(e.formula);
    EXPECT_NE(doc.find(e.formula), std::string::npos) << "not in HELP.DOC";
    EXPECT_NE(doc.find(e.shown), std::string::npos) << "value not in HELP.DOC";
    Scenario s;
    typeFormula(s, e.formula, e.inputs);
    EXPECT_EQ(trimmed(s.sheet().text(1, 2)), e.value);
  }
}

TEST(HelpExamples, FormulasGiveTheMessagesTheHelpStates) {
  struct Message {
    const char* formula;
    std::vector<Input> inputs;
    const char* message;
  };
  const Message messages[] = {
      {"+A1*-3", {{1, 0, "2"}}, " Evaluation error in Formula "},
      {"+@CHOOSE(4,10,20,30)", {}, " Wrong number of arguments in Formula "},
      {"+@CURVE(5)", {}, " Not all data defined in Formula "},
      {"P@TSAT(710)", {}, " Incorrect values in Formula "},
      {"+H@PT(3000,1700)", {}, " Incorrect values in Formula "},
  };
  const std::string doc = helpDoc();
  for (const Message& m : messages) {
    SCOPED_TRACE(m.formula);
    EXPECT_NE(doc.find(m.formula), std::string::npos) << "not in HELP.DOC";
    EXPECT_NE(doc.find(m.message), std::string::npos) << "message not in HELP.DOC";
    Scenario s;
    typeFormula(s, m.formula, m.inputs);
    EXPECT_NE(s.row(1).find(m.message), std::string::npos) << s.row(1);
  }
}

// Section 8: the loop converges to what the help shows.
TEST(HelpExamples, IterationLoopOfTheRecalcSection) {
  Scenario s;
  Sheet& sheet = s.sheet();
  sheet.text(1, 0) = padCellText("10");
  sheet.cursorRow = 1;
  redrawScreen(s.program.ui);
  for (const char* formula : {"+C1", "+A1/2+B1/2"}) {
    s.keys({"Right"}).type(formula).keys({"Enter"});
  }
  s.keys({"Right", "Right"}).type("+@ITER(C1,B1,0.001)").keys({"Enter", "F9"});
  s.run();
  EXPECT_EQ(trimmed(sheet.text(1, 2)), "9.99939");
  EXPECT_EQ(trimmed(sheet.text(1, 1)), "9.998779");
  const std::string doc = helpDoc();
  EXPECT_NE(doc.find("C1 holds 9.99939"), std::string::npos);
  EXPECT_NE(doc.find("v1= 9.99939  v2= 9.998779  Tolerance= .001"), std::string::npos);
}

// Section 14: the printout and the formula listing of the worked example
// line for line, and the print file and its reading.
class PrintingExamples : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::current_path(dir.path()); }
  Scenario& start() {
    Options options;
    options.printer = (dir / "paper.txt").string();
    options.drives = {{'C', dir.str()}};
    scenario = std::make_unique<Scenario>(options);
    return *scenario;
  }
  TempDir dir;
  CurrentDirectoryGuard cwd;
  std::unique_ptr<Scenario> scenario;
  const std::string doc = helpDoc();
};

TEST_F(PrintingExamples, GoAndFormulasPrintWhatTheHelpShows) {
  Scenario& s = start();
  s.type("Steam").keys({"Enter", "Down"}).type("Total").keys({"Enter", "Right", "Up"});
  s.type("1000.5").keys({"Enter", "Down"}).type("+B0*2").keys({"Enter"});
  s.keys({"/", "P", "R", "Backspace", "Backspace"}).type("A0..B1").keys({"Enter", "T"}).type("Unit 2");
  s.keys({"Enter", "G", "/", "P", "F"});
  s.run();
  const std::vector<std::string> paper = crLfLines(dir.read("paper.txt"));
  ASSERT_EQ(paper.size(), 10u);
  EXPECT_NE(doc.find(shownInHelp(paper, 0, 3)), std::string::npos) << shownInHelp(paper, 0, 3);
  // The listing after its own title and empty line.
  EXPECT_NE(doc.find(shownInHelp(paper, 6, 9)), std::string::npos) << shownInHelp(paper, 6, 9);
  EXPECT_NE(doc.find("Range A0..B1, Title Unit 2 and Go print:"), std::string::npos);
}

TEST_F(PrintingExamples, ThePrintFileLineAndItsReading) {
  Scenario& s = start();
  s.type("12").keys({"Enter", "Right"}).type("Total").keys({"Enter", "/", "F", "S"}).type("X.PRN").keys({"Enter"});
  s.run();
  const std::vector<std::string> file = crLfLines(dir.read("X.PRN"));
  ASSERT_EQ(file.size(), 2u);
  EXPECT_NE(doc.find("A0 = 12 and B0 = Total saved as X.PRN holds the line\r\n" + shownInHelp(file, 0, 0)),
            std::string::npos);

  dir.write("NY.PRN", "New York,5\r\n");
  Scenario& read = start();
  read.program.files.fileListPattern = "*.PRN";
  read.keys({"/", "F", "R", "Enter"}).type("NY.PRN").keys({"Enter"});
  read.run();
  EXPECT_EQ(trimmed(read.sheet().text(0, 0)), "New");
  EXPECT_EQ(trimmed(read.sheet().text(0, 1)), "York");
  EXPECT_EQ(trimmed(read.sheet().text(0, 2)), "5");
  EXPECT_NE(doc.find("The line New York,5 read at A0 gives New in\r\n A0, York in B0 and 5 in C0."),
            std::string::npos);
}

}  // namespace
}  // namespace tg
