#include "input/line_editor.h"

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace tg {
namespace {

using testing::Scenario;

struct Edited {
  std::string text;
  int endCode;
  std::string endExt;  // an extended end key's scan code as a character
  std::string row2;
  std::string row3;
  int cursorCol;
};

// Runs one editLine call over the scripted keys; the FORMULA prompt's rules
// come with its title.
Edited edit(std::string start, const std::string& title, int shift, std::initializer_list<std::string_view> keys,
            const std::string& prompt = ">") {
  Scenario s;
  s.keys(keys);
  const EditResult r = editLine(s.program.ui, prompt, start, {title, shift, title == "FORMULA"});
  const std::string ext = r.endKey.extended ? std::string(1, static_cast<char>(r.endKey.code)) : "";
  return {r.text, r.endKey.code, ext, s.row(2), s.row(3), s.program.ui.console.cursorCol()};
}

// The editor as the label prompt runs it.
EditResult editLabel(Scenario& s, const std::string& prompt, const std::string& text) {
  return editLine(s.program.ui, prompt, text, {"LABEL", 0});
}

TEST(LineEditor, EndKeysAndWhatTheyReturn) {
  EXPECT_EQ(edit("abc", "LABEL", 0, {"Enter"}).text, "abc");
  EXPECT_EQ(edit("abc", "LABEL", 0, {"Enter"}).endCode, 13);
  auto esc = edit("abc", "LABEL", 0, {"x", "y", "Esc"});
  EXPECT_EQ(esc.text, "abc");
  EXPECT_EQ(esc.endCode, 27);
  auto up = edit("abc", "LABEL", 0, {"d", "Up"});
  EXPECT_EQ(up.text, "abcd");
  EXPECT_EQ(up.endCode, 72);
  EXPECT_EQ(up.endExt, "H");
  auto down = edit("", "LABEL", 0, {"Down"});
  EXPECT_EQ(down.endCode, 80);
  EXPECT_EQ(down.endExt, "P");
  EXPECT_EQ(down.row3, std::string(80, ' '));  // the title row is blanked at the end
}

TEST(LineEditor, EditingKeys) {
  struct Case {
    const char* name;
    const char* start;
    const char* title;
    int shift;
    std::initializer_list<std::string_view> keys;
    const char* want;
  };
  const Case cases[] = {
      {"right past the end appends blanks", "AB", "LABEL", 0, {"Right", "Right", "Right", "Enter"}, "AB   "},
      {"right stops at the end of a formula", "AB", "FORMULA", 32, {"Right", "Right", "Right", "Enter"}, "AB"},
      {"end after the appended blanks", "AB", "LABEL", 0, {"Right", "Right", "Right", "Home", "End", "x", "Enter"},
       "AB   x"},
      {"letter shift 32", "", "", 32, {"x", "{", "Enter"}, "X["},
      {"letter shift 0", "", "", 0, {"x", "{", "Enter"}, "x{"},
      {"overwrite in the middle", "ABC", "LABEL", 0, {"Home", "Right", "Ins", "Z", "Enter"}, "AZC"},
      {"overwrite at the end appends", "ABC", "LABEL", 0, {"Ins", "Z", "Enter"}, "ABCZ"},
      {"insert in the middle", "ABC", "LABEL", 0, {"Home", "Right", "Z", "Enter"}, "AZBC"},
      {"backspace", "ABC", "LABEL", 0, {"Backspace", "Enter"}, "AB"},
      {"backspace at 0 changes nothing", "ABC", "LABEL", 0, {"Home", "Backspace", "Enter"}, "ABC"},
      {"del under the cursor", "ABC", "LABEL", 0, {"Home", "Del", "Enter"}, "BC"},
      {"del at the end", "ABC", "LABEL", 0, {"Del", "Enter"}, "ABC"},
      {"spaces refused in formulas", "+A", "FORMULA", 32, {"Space", "1", "Enter"}, "+A1"},
      // Prompts take text only: control characters are refused.
      {"tab is refused", "", "LABEL", 0, {"Tab", "Enter"}, ""},
      {"ctrl-a and ctrl-k are refused", "AB", "", 32, {"\x01", "\x0B", "c", "Enter"}, "ABC"},
      {"other function keys are ignored", "A", "LABEL", 0, {"F9", "F2", "PgDn", "Enter"}, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(edit(c.start, c.title, c.shift, c.keys).text, c.want);
  }
}

TEST(LineEditor, RefusedMovesBeep) {
  Scenario s;
  s.keys({"Home", "Left", "Backspace", "Enter"});
  std::string text = "AB";
  editLabel(s, ">", text);
  EXPECT_EQ(s.platform.tones().size(), 2u);
}

// Ctrl-A, Ctrl-E, Ctrl-K, Ctrl-U, Ctrl-W: each refused with the beep, so no
// name or label holds the picture of a control code.
TEST(LineEditor, ControlCharactersBeepAndEnterNothing) {
  Scenario s;
  s.type("\x01\x05\x0B\x15\x17");
  s.keys({"Enter"});
  EXPECT_EQ(editLine(s.program.ui, "Enter FILENAME >", "X", {"", 32}).text, "X");
  EXPECT_EQ(s.platform.tones().size(), 5u);
}

TEST(LineEditor, TitleRowAndInsertIndicator) {
  Scenario s;
  s.keys({"Ins"});
  std::string text = "AB";
  EXPECT_THROW(editLabel(s, ">", text), ScriptExhausted);
  EXPECT_EQ(s.row(3).substr(0, 14), "LABEL  Ins OFF");
  EXPECT_EQ(s.row(2).substr(0, 4), ">AB ");
  EXPECT_EQ(s.foreground(2, 1), 10);
  EXPECT_TRUE(s.program.ui.console.cursorVisible());
  EXPECT_EQ(s.program.ui.console.cursorCol(), 4);
}

TEST(LineEditor, LongTextScrollsInItsWindow) {
  std::string start;
  for (int i = 0; i < 100; ++i) start.push_back(static_cast<char>('0' + i % 10));
  Scenario s;
  std::string text = start;
  EXPECT_THROW(editLabel(s, ">", text), ScriptExhausted);
  // W = 78: positions 22..99 shown, the cursor after the last.
  EXPECT_EQ(s.row(2), ">" + start.substr(22, 78) + " ");
  EXPECT_EQ(s.program.ui.console.cursorCol(), 80);

  Scenario home;
  home.keys({"Home"});
  text = start;
  EXPECT_THROW(editLabel(home, ">", text), ScriptExhausted);
  EXPECT_EQ(home.row(2), ">" + start.substr(0, 78) + " ");
  EXPECT_EQ(home.program.ui.console.cursorCol(), 2);
}

TEST(LineEditor, TextFilledUpByInsertingKeepsItsStartInView) {
  struct Case {
    std::string prompt;
    std::size_t typed;  // characters typed before Home and one more
  };
  const Case cases[] = {{">", 77}, {std::string(50, 'P'), 28}, {std::string(12, 'P'), 66}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt.size());
    Scenario s;
    s.type(std::string(c.typed, 'a'));
    s.keys({"Home", "b"});
    std::string text;
    EXPECT_THROW(editLabel(s, c.prompt, text), ScriptExhausted);
    EXPECT_EQ(s.row(2).substr(0, 79), c.prompt + "b" + std::string(c.typed, 'a'));
    EXPECT_EQ(s.program.ui.console.cursorCol(), static_cast<int>(c.prompt.size()) + 2);
  }
}

TEST(LineEditor, PromptsOfAnyLengthLeaveRoomForTheText) {
  for (std::size_t length : {60u, 78u, 79u, 120u}) {
    SCOPED_TRACE(length);
    const std::string prompt(length, 'P');
    Scenario s;
    s.keys({"x", "y"});
    std::string text = "abc";
    EXPECT_THROW(editLabel(s, prompt, text), ScriptExhausted);
    const std::string row = s.row(2);
    const std::size_t shown = row.find_first_not_of('P');
    ASSERT_NE(shown, std::string::npos);
    EXPECT_GT(shown, 0u);
    EXPECT_EQ(row.substr(shown, 5), "abcxy");
    EXPECT_EQ(s.program.ui.console.cursorCol(), static_cast<int>(shown) + 6);
  }
}

TEST(LineEditor, ThousandsOfCharactersAreAccepted) {
  Scenario s;
  std::string typed(5000, 'k');
  s.type(typed);
  s.keys({"Home", "Right", "Right", "End", "Enter"});
  std::string text;
  EXPECT_EQ(editLabel(s, ">", text).text, typed);
  EXPECT_EQ(s.row(2), ">" + std::string(78, 'k') + " ");
}

}  // namespace
}  // namespace tg
