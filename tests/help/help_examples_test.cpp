// The worked examples of the shipped help text, run in the program: each
// formula as HELP.DOC writes it must give the value HELP.DOC states, so the
// help cannot drift from what the program computes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace tg {
namespace {

using testing::Scenario;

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
  // B1 as the number 5, C1, then B1 again as +C1 and E1, as the help says.
  s.keys({"Right"}).type("5").keys({"Enter", "Right"}).type("+A1/2+B1/2").keys({"Enter", "Left"});
  s.type("+C1").keys({"Enter", "Right", "Right", "Right"}).type("+@ITER(C1,B1,0.001)").keys({"Enter", "F9"});
  s.run();
  EXPECT_EQ(trimmed(sheet.text(1, 2)), "9.99939");
  EXPECT_EQ(trimmed(sheet.text(1, 1)), "9.998779");
  const std::string doc = helpDoc();
  EXPECT_NE(doc.find("C1 holds 9.99939"), std::string::npos);
  EXPECT_NE(doc.find("v1= 9.99939  v2= 9.998779  Tolerance= .001"), std::string::npos);
}

// Section 8: the chain that one F9 in the natural order settles.
TEST(HelpExamples, NaturalOrderOfTheRecalcSection) {
  Scenario s;
  s.keys({"/", "w", "r", "n", "Esc", "Esc"});
  s.type("+A1+1").keys({"Enter", "Down"}).type("+B0*10").keys({"Enter", "Up", "Right"});
  s.type("+C0").keys({"Enter", "Right"}).type("2").keys({"Enter", "F9"});
  s.run();
  EXPECT_EQ(trimmed(s.sheet().text(0, 0)), "21");
  EXPECT_EQ(trimmed(s.sheet().text(1, 0)), "20");
  EXPECT_EQ(trimmed(s.sheet().text(0, 1)), "2");
  EXPECT_NE(helpDoc().find("natural order gives A0 21, A1 20 and B0 2"), std::string::npos);
}

}  // namespace
}  // namespace tg
