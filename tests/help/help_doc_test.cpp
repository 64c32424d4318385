// The shipped help text: plain CR LF text of at most 80 columns, its
// contents page matching its section headings, and every @function, steam
// mode and sheet key described somewhere in it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

std::string readHelpDoc() {
  std::ifstream in(TG_SOURCE_DIR "/data/HELP.DOC", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines without their CR LF; empty when a line end is not CR LF.
std::vector<std::string> crLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    if (lf == std::string::npos || lf == start || text[lf - 1] != '\r') return {};
    lines.push_back(text.substr(start, lf - 1 - start));
    start = lf + 1;
  }
  return lines;
}

class HelpDoc : public ::testing::Test {
 protected:
  void SetUp() override {
    text = readHelpDoc();
    ASSERT_FALSE(text.empty()) << "data/HELP.DOC is missing";
    lines = crLfLines(text);
    ASSERT_FALSE(lines.empty()) << "every line must end with CR LF";
  }
  bool mentions(const std::regex& pattern) const { return std::regex_search(text, pattern); }

  std::string text;
  std::vector<std::string> lines;
};

TEST_F(HelpDoc, PlainTextOfAtMostEightyColumns) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_LE(lines[i].size(), 80u);
    for (char c : lines[i]) EXPECT_TRUE(c >= 32 && c <= 126) << "character " << int(c);
  }
}

// The first page (23 lines) is the contents; the sections follow in the
// same order, each under a rule of "=".
TEST_F(HelpDoc, ContentsPageListsTheSectionsInOrder) {
  const std::regex entry(R"(^ *(\d+) ([A-Z]+) .*)");
  const std::regex heading(R"(^ (\d+)  ([A-Z]+)$)");
  std::vector<std::string> contents, sections;
  std::smatch m;
  for (std::size_t i = 0; i < 23 && i < lines.size(); ++i) {
    if (std::regex_match(lines[i], m, entry)) contents.push_back(m[1].str() + " " + m[2].str());
  }
  for (std::size_t i = 23; i < lines.size(); ++i) {
    if (std::regex_match(lines[i], m, heading)) {
      sections.push_back(m[1].str() + " " + m[2].str());
      EXPECT_EQ(lines[i - 1], std::string(80, '=')) << lines[i];
    }
  }
  ASSERT_EQ(contents.size(), 15u);
  EXPECT_EQ(contents, sections);
  for (std::size_t i = 0; i < sections.size(); ++i) EXPECT_EQ(std::stoul(sections[i]), i + 1);
}

TEST_F(HelpDoc, EveryFunctionIsDescribed) {
  const char* names[] = {
      "IF",       "FF",        "PI",        "EXP",       "INT",     "LN(",     "LOG",
      "SIN",      "COS",       "TAN",       "SUM",       "AVG",     "MAX",     "MIN",
      "ABS",      "SQRT",      "UEEP",      "ELEP",      "COLOR",   "COUNT",   "ROUND",
      "CURVE",    "SOUND",     "LINEAR",    "ARCSIN",    "ARCCOS",  "ARCTAN",  "GE_IPS",
      "GE_RHS",   "F_TO_C",    "C_TO_F",    "CHOOSE",    "GE_HPS1", "GE_HPS2", "GE_GL_B",
      "GE_GL_A",  "GE_ML_B",   "GE_ML_A",   "RADIANS",   "DEGREES", "VERSION", "GE_RHELH",
      "GE_HPELH", "GE_NRHELH", "GE_NON_RH", "GE_DELEP0", "ITER",    "LEN",     "MEMORY",
  };
  for (std::string name : names) {
    SCOPED_TRACE(name);
    if (name.back() == '(') name.pop_back();
    EXPECT_TRUE(mentions(std::regex("@" + name + "([^A-Z0-9_]|$)")));
  }
}

TEST_F(HelpDoc, EverySteamModeAndOutputLetterIsDescribed) {
  const char* modes[] = {"TSAT", "PSAT",  "TSATV", "PSATV", "TSATL", "PSATL", "PT", "PH", "PS",
                         "PV",   "HSATL", "TH",    "TS",    "TV",    "HS",    "HV", "SV"};
  for (const char* mode : modes) {
    SCOPED_TRACE(mode);
    EXPECT_TRUE(mentions(std::regex(std::string("\r\n   ") + mode + " +[A-Z]")));  // a row of the mode table
  }
  for (const char* letter : {"P@", "T@", "H@", "S@", "V@"}) EXPECT_NE(text.find(letter), std::string::npos);
}

TEST_F(HelpDoc, EverySheetKeyIsDescribed) {
  const char* keys[] = {"F1",       "F2",        "F5",         "F6",        "F9",   "Del",  "Shift-F8",
                        "Shift-F9", "Shift-F10", "Ctrl-Right", "Ctrl-Left", "PgDn", "PgUp", "Home",
                        "End",      "Shift-F2",  "Shift-F5",   "Esc",       "Ins"};
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(mentions(std::regex(std::string("[^A-Za-z0-9-]") + key + "[^A-Za-z0-9]")));
  }
}

TEST_F(HelpDoc, CommandsOfLaterReleasesAreMarkedAsNotYetAvailable) {
  const std::size_t planned = text.find("\r\n 13  PLANNED\r\n");
  const std::size_t next = text.find("\r\n 14  ", planned);
  ASSERT_NE(planned, std::string::npos);
  const std::string section = text.substr(planned, next - planned);
  EXPECT_NE(section.find("not yet available in this release"), std::string::npos);
  for (const char* command : {"Move", "Copy", "Erase", "Translate", "Duplicate", "Shift-F2", "Shift-F3",
                              "Shift-F4", "Shift-F5", "Print", "Graph", "Data"}) {
    EXPECT_NE(section.find(command), std::string::npos) << command;
  }
}

}  // namespace
