// The shipped help text: plain CR LF text of at most 80 columns, its
// contents page matching its section headings, and every @function, steam
// mode and sheet key described somewhere in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <cctype>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/key_names.h"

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
  // True when `word` stands somewhere in the text with a character before
  // it that `before` accepts and one after it that `after` accepts (a
  // missing neighbour is given as '\0').
  template <typename Before, typename After>
  bool mentions(const std::string& word, Before before, After after) const {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const char prior = at == 0 ? '\0' : text[at - 1];
      const std::size_t end = at + word.size();
      if (before(prior) && after(text, end)) return true;
    }
    return false;
  }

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
// "<blanks><number><gap><CAPITALS>" and what may follow: a contents entry
// (gap of one blank, then a blank and its description) or a section heading
// (one blank before the number, gap of two, nothing after). Gives
// "<number> <CAPITALS>".
std::optional<std::string> numberedName(std::string_view line, std::string_view gap, bool heading) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  if (heading && i != 1) return std::nullopt;
  const std::size_t digits = i;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  if (i == digits || line.substr(i, gap.size()) != gap) return std::nullopt;
  const std::string number(line.substr(digits, i - digits));
  i += gap.size();
  const std::size_t letters = i;
  while (i < line.size() && line[i] >= 'A' && line[i] <= 'Z') ++i;
  if (i == letters) return std::nullopt;
  if (heading ? i != line.size() : (i >= line.size() || line[i] != ' ')) return std::nullopt;
  return number + " " + std::string(line.substr(letters, i - letters));
}

TEST_F(HelpDoc, ContentsPageListsTheSectionsInOrder) {
  std::vector<std::string> contents, sections;
  for (std::size_t i = 0; i < 23 && i < lines.size(); ++i) {
    if (auto entry = numberedName(lines[i], " ", false)) contents.push_back(*entry);
  }
  for (std::size_t i = 23; i < lines.size(); ++i) {
    if (auto heading = numberedName(lines[i], "  ", true)) {
      sections.push_back(*heading);
      EXPECT_EQ(lines[i - 1], std::string(80, '=')) << lines[i];
    }
  }
  ASSERT_EQ(contents.size(), 19u);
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
    EXPECT_TRUE(mentions(
        "@" + name, [](char) { return true; },
        [](const std::string& t, std::size_t end) {
          const char c = end < t.size() ? t[end] : '\0';
          return !(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                   c == '_');
        }));
  }
}

TEST_F(HelpDoc, EverySteamModeAndOutputLetterIsDescribed) {
  const char* modes[] = {"TSAT", "PSAT",  "TSATV", "PSATV", "TSATL", "PSATL", "PT", "PH", "PS",
                         "PV",   "HSATL", "TH",    "TS",    "TV",    "HS",    "HV", "SV"};
  for (const char* mode : modes) {
    SCOPED_TRACE(mode);
    // A row of the mode table: the mode, blanks, then its description.
    EXPECT_TRUE(mentions(
        std::string("\r\n   ") + mode, [](char) { return true; },
        [](const std::string& t, std::size_t end) {
          const std::size_t word = t.find_first_not_of(' ', end);
          return word > end && word != std::string::npos && t[word] >= 'A' && t[word] <= 'Z';
        }));
  }
  for (const char* letter : {"P@", "T@", "H@", "S@", "V@"}) EXPECT_NE(text.find(letter), std::string::npos);
}

TEST_F(HelpDoc, EverySheetKeyIsDescribed) {
  const char* keys[] = {"F1",       "F2",        "F5",         "F6",        "F9",   "Del",  "Shift-F8",
                        "Shift-F9", "Shift-F10", "Ctrl-Right", "Ctrl-Left", "PgDn", "PgUp", "Home",
                        "End",      "Shift-F2",  "Shift-F5",   "Esc",       "Ins",  "Ctrl-Z", "Ctrl-Y"};
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(mentions(
        key, [](char c) { return c != '\0' && !std::isalnum(static_cast<unsigned char>(c)) && c != '-'; },
        [](const std::string& t, std::size_t end) {
          return end < t.size() && !std::isalnum(static_cast<unsigned char>(t[end]));
        }));
  }
}

// A terminal of 24 rows shows neither the sheet's last row of keys nor the
// viewer's key line: the first page says them, and how to reach a section
// and find a word.
TEST_F(HelpDoc, TheFirstPageSaysTheKeys) {
  std::string page;
  for (std::size_t i = 0; i < 23 && i < lines.size(); ++i) page += lines[i] + "\n";
  for (const char* phrase : {"type its number, then Enter", "Find a word: /, the word,", "n finds it again",
                             "PgDn/Q", "Down/P", "PgUp/I", "Home/G", "Esc leaves", "F1 help", "arrows move",
                             "F2 edit", "F9 calc", "/ menu", "Del erase cell"}) {
    EXPECT_NE(page.find(phrase), std::string::npos) << phrase;
  }
}

// Section 2 gives a stand-in for every function and movement key that a
// terminal may not send, and each stand-in is what the key decoder takes
// for that key.
TEST_F(HelpDoc, SectionTwoGivesAStandInForEveryKey) {
  const std::size_t start = text.find("\r\n 2  KEYS\r\n");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = text.find("\r\n=====", text.find("\r\n=====", start) + 1);
  const std::string body = text.substr(start, end - start);
  const std::size_t table = body.find("If your terminal cannot send a key");
  constexpr std::size_t kKeyColumn = 24;
  ASSERT_NE(table, std::string::npos);

  struct StandIn {
    const char* key;
    const char* standIn;  // as the help writes it
    std::string bytes;    // what a terminal sends for it; empty: an ordinary key of the sheet
  };
  const StandIn standIns[] = {
      {"F1", "/ then H", ""},          {"F2", "Ctrl-E", "\x05"},        {"F5", "Ctrl-G", "\x07"},
      {"F6", "/", ""},                 {"F9", "Ctrl-R", "\x12"},        {"Home", "Ctrl-T", "\x14"},
      {"End", "Ctrl-L", "\x0c"},       {"PgUp", "Ctrl-U", "\x15"},      {"PgDn", "Ctrl-D", "\x04"},
      {"Ins", "Ctrl-V", "\x16"},       {"Ctrl-Left", "Alt-b", "\x1b" "b"}, {"Ctrl-Right", "Alt-f", "\x1b" "f"},
      {"Ctrl-Left", "Shift-Left", "\x1b[1;2D"}, {"Ctrl-Right", "Alt-Right", "\x1b[1;3C"},
      {"Shift-F2", "Alt-2", "\x1b" "2"}, {"Shift-F5", "Alt-5", "\x1b" "5"}, {"Shift-F2", "Ctrl-F2", "\x1b[1;5Q"},
      {"Shift-F8", "Alt-8", "\x1b" "8"}, {"Shift-F9", "Alt-9", "\x1b" "9"}, {"Shift-F10", "Alt-0", "\x1b" "0"},
      {"Shift-F10", "Ctrl-F10", "\x1b[21;5~"},
  };
  std::vector<std::string> tableLines;
  for (std::size_t at = table; at < body.size();) {
    const std::size_t lineEnd = body.find("\r\n", at);
    tableLines.push_back(body.substr(at, lineEnd - at));
    if (lineEnd == std::string::npos) break;
    at = lineEnd + 2;
  }
  for (const StandIn& s : standIns) {
    SCOPED_TRACE(std::string(s.key) + " by " + s.standIn);
    // A row of the table with the key in its first column (24 wide) and
    // the stand-in after it.
    const bool listed = std::any_of(tableLines.begin(), tableLines.end(), [&](const std::string& line) {
      return line.size() > kKeyColumn && line.substr(0, kKeyColumn).find(s.key) != std::string::npos &&
             line.find(s.standIn, kKeyColumn) != std::string::npos;
    });
    EXPECT_TRUE(listed);
    if (s.bytes.empty()) continue;
    tg::KeyDecoder decoder(tg::keySequences([](std::string_view) { return std::optional<std::string>(); }));
    decoder.add(s.bytes, std::chrono::milliseconds(0));
    const std::optional<tg::KeyEvent> key = decoder.take(std::chrono::milliseconds(0));
    EXPECT_EQ(key ? tg::keyName(*key) : "nothing", s.key);
  }
}

// Every command of the menus is built: no line of the help says "not yet".
TEST_F(HelpDoc, NoCommandIsMarkedAsNotYetAvailable) {
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("not yet"), std::string::npos) << line;
    EXPECT_EQ(line.find("Not yet"), std::string::npos) << line;
  }
}

// The Data section names the menu, its prompts and @CURVE.
TEST_F(HelpDoc, DataSectionNamesItsMenuAndPrompts) {
  const std::size_t start = text.find("\r\n 16  DATA\r\n");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = text.find("\r\n=====", text.find("\r\n=====", start) + 1);
  const std::string body = text.substr(start, end - start);
  for (const char* phrase : {"X  Y  Type  Degree  Graph  Coefficients  Values-&-errors  Reset  Quit",
                             "Cells for x1..xN ", "Cells for y1..yN ", "Degree of polynomial ",
                             "New Polynomial Degree ", "Cells for C1..CN ", "@CURVE"}) {
    EXPECT_NE(body.find(phrase), std::string::npos) << phrase;
  }
  for (const char* entry : {"   D  Data ", "   @CURVE(x) "}) {
    const bool found =
        std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(entry, 0) == 0; });
    EXPECT_TRUE(found) << entry;
  }
}

}  // namespace
