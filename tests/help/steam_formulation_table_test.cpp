// The table of HELP.DOC and README that tells how far apart the two steam
// formulations are: each line is what the cells give in either formulation,
// so the table cannot drift from the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "support/formula_fixture.h"

namespace tg::testing {
namespace {

std::string fileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class FormulationTable : public FormulaFixture {
 protected:
  std::string shown(const std::string& formula, SteamFormulation f) {
    sheet.steamFormulation = f;
    EXPECT_EQ(evaluate(formula), EvaluationOutcome::Stored) << formula;
    return trimmed(text("Y75"));
  }

  // "+H@PT(2400,1000)    1460.868    1461.459   -0.04 %"
  std::string line(const std::string& formula) {
    const std::string old = shown(formula, SteamFormulation::Equation1969);
    const std::string modern = shown(formula, SteamFormulation::If97);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%-22s%10s  %10s  %+7.2f %%", formula.c_str(), old.c_str(), modern.c_str(),
                  100 * (std::stod(old) - std::stod(modern)) / std::stod(modern));
    return buf;
  }
};

TEST_F(FormulationTable, HelpAndReadmeShowWhatTheCellsGive) {
  const std::string help = fileText(TG_SOURCE_DIR "/data/HELP.DOC");
  const std::string readme = fileText(TG_SOURCE_DIR "/README.md");
  for (const char* formula : {"+H@PT(2400,1000)", "+H@PT(4500,1000)", "+H@PT(600,1000)", "+S@PT(2400,1000)",
                              "+V@PT(2400,1000)", "+H@PT(1000,300)", "+H@PSATV(1.5)", "+X@PH(1.5,980)",
                              "+H@PT(3203.6,705.4)"}) {
    SCOPED_TRACE(formula);
    const std::string expected = line(formula);
    EXPECT_NE(help.find("   " + expected + "\r\n"), std::string::npos) << "HELP.DOC lacks: " << expected;
    EXPECT_NE(readme.find("    " + expected + "\n"), std::string::npos) << "README.md lacks: " << expected;
  }
}

// The range the help states must be the range the cells take: its corner
// states are worked out, not refused.
TEST_F(FormulationTable, TheStatedIf97RangeIsAccepted) {
  const std::string help = fileText(TG_SOURCE_DIR "/data/HELP.DOC");
  const std::regex range(R"(IF97 covers (\d+) F to (\d+) F up to ([\d.]+) psia and (\d+) F to (\d+) F up to\s+([\d.]+) psia)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(help, m, range)) << "HELP.DOC does not state the IF97 range";
  sheet.steamFormulation = SteamFormulation::If97;
  for (const auto& [p, t] : {std::pair{m[3].str(), m[2].str()}, std::pair{m[6].str(), m[5].str()}}) {
    const std::string formula = "+H@PT(" + p + "," + t + ")";
    SCOPED_TRACE(formula);
    EXPECT_EQ(evaluate(formula), EvaluationOutcome::Stored);
  }
}

}  // namespace
}  // namespace tg::testing
