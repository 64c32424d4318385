#include "platform/key_translation.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/key_names.h"

namespace tg {
namespace {

using Input = TerminalInput;

std::string describe(const std::optional<KeyEvent>& key) { return key ? keyName(*key) : "nothing"; }

KeyEvent named(std::string_view name) { return *keyFromName(name); }

TEST(KeyTranslation, OneInputToOneKey) {
  struct Case {
    Input input;
    std::optional<KeyEvent> key;
  };
  const Case cases[] = {
      // Ordinary keys spelt in several ways
      {Input::typed(U'\r'), named("Enter")},
      {Input::typed(U'\n'), named("Enter")},
      {Input::key("KEY_ENTER"), named("Enter")},
      {Input::typed(127), named("Backspace")},
      {Input::typed(8), named("Backspace")},
      {Input::key("KEY_BACKSPACE"), named("Backspace")},
      {Input::typed(U'\t'), named("Tab")},
      {Input::typed(27), named("Esc")},
      // Function keys
      {Input::key("KEY_F(1)"), named("F1")},
      {Input::key("KEY_F(5)"), named("F5")},
      {Input::key("KEY_F(10)"), named("F10")},
      {Input::key("KEY_F(13)"), named("Shift-F1")},
      {Input::key("KEY_F(14)"), named("Shift-F2")},
      {Input::key("KEY_F(20)"), named("Shift-F8")},
      {Input::key("KEY_F(22)"), named("Shift-F10")},
      {Input::key("KEY_F(11)"), std::nullopt},
      {Input::key("KEY_F(12)"), std::nullopt},
      // Stand-ins for Shift-F keys: Ctrl-F keys and Alt with a digit
      {Input::key("KEY_F(26)"), named("Shift-F2")},
      {Input::key("KEY_F(34)"), named("Shift-F10")},
      {Input::typed(U'2', true), named("Shift-F2")},
      {Input::typed(U'5', true), named("Shift-F5")},
      {Input::typed(U'0', true), named("Shift-F10")},
      // Cursor and editing keys
      {Input::key("KEY_HOME"), named("Home")},
      {Input::key("KEY_UP"), named("Up")},
      {Input::key("KEY_PPAGE"), named("PgUp")},
      {Input::key("KEY_LEFT"), named("Left")},
      {Input::key("KEY_RIGHT"), named("Right")},
      {Input::key("KEY_END"), named("End")},
      {Input::key("KEY_DOWN"), named("Down")},
      {Input::key("KEY_NPAGE"), named("PgDn")},
      {Input::key("KEY_IC"), named("Ins")},
      {Input::key("KEY_DC"), named("Del")},
      {Input::key("KEY_A1"), named("Home")},
      {Input::key("KEY_C3"), named("PgDn")},
      // Ctrl-Left/Right and their stand-ins
      {Input::key("kLFT5"), named("Ctrl-Left")},
      {Input::key("kRIT5"), named("Ctrl-Right")},
      {Input::key("KEY_SLEFT"), named("Ctrl-Left")},
      {Input::key("KEY_SRIGHT"), named("Ctrl-Right")},
      {Input::key("kLFT3"), named("Ctrl-Left")},
      {Input::key("KEY_RIGHT", true), named("Ctrl-Right")},
      {Input::typed(U'b', true), named("Ctrl-Left")},
      {Input::typed(U'f', true), named("Ctrl-Right")},
      // Typed characters
      {Input::typed(U'a'), ordinaryKey('a')},
      {Input::typed(U'A'), ordinaryKey('A')},
      {Input::typed(U' '), ordinaryKey(' ')},
      {Input::typed(U'/'), ordinaryKey('/')},
      {Input::typed(U'~'), ordinaryKey('~')},
      {Input::typed(1), ordinaryKey(1)},  // Ctrl-A, as the old keyboard gave it
      {Input::typed(U'\u00FC'), ordinaryKey(0x81)},
      {Input::typed(U'\u00B0'), ordinaryKey(0xF8)},
      {Input::typed(U'\u2554'), ordinaryKey(0xC9)},
      {Input::typed(U'\u20AC'), std::nullopt},  // not in the code page
      {Input::typed(U'\u263A'), std::nullopt},  // a control code's picture is not typed
      {Input::typed(U'\u266A'), std::nullopt},  // (it would be Enter)
      {Input::typed(0), std::nullopt},
      // Keys the program has no use for
      {Input::key("KEY_MOUSE"), std::nullopt},
      {Input::key("kUP5"), std::nullopt},
      {Input::key("KEY_UP", true), std::nullopt},
      {Input::typed(U'x', true), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.kind == Input::Kind::Key ? std::string(c.input.keyName)
                                                  : "U+" + std::to_string(c.input.character));
    SCOPED_TRACE(c.input.alt ? "with Alt" : "");
    EXPECT_EQ(describe(translateKey(c.input)), describe(c.key));
  }
}

// The Linux console and rxvt send Shift-F1..F10 as their F11..F20.
TEST(KeyTranslation, FunctionKeysOfTheVt220Family) {
  struct Case {
    const char* name;
    std::optional<KeyEvent> key;
  };
  const Case cases[] = {
      {"KEY_F(1)", named("F1")},         {"KEY_F(10)", named("F10")},      {"KEY_F(11)", named("Shift-F1")},
      {"KEY_F(14)", named("Shift-F4")},  {"KEY_F(15)", named("Shift-F5")}, {"KEY_F(18)", named("Shift-F8")},
      {"KEY_F(20)", named("Shift-F10")}, {"KEY_F(21)", std::nullopt},      {"KEY_F(22)", std::nullopt},
      {"KEY_F(9", std::nullopt},         {"KEY_LEFT", named("Left")},      {"kLFT5", named("Ctrl-Left")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(translateKey(Input::key(c.name), ShiftedFunctionKeys::FromF11)), describe(c.key));
  }
  auto nothingPending = []() -> std::optional<Input> { return std::nullopt; };
  EXPECT_EQ(describe(decodeKey(Input::key("KEY_F(13)"), nothingPending, ShiftedFunctionKeys::FromF11)),
            "Shift-F3");
}

// Decoding reads what has already arrived behind the first input.
struct Decoding {
  std::optional<KeyEvent> key;
  std::size_t left;  // inputs not consumed
};

Decoding decode(std::vector<Input> inputs) {
  std::deque<Input> rest(inputs.begin() + 1, inputs.end());
  PendingInput pending = [&]() -> std::optional<Input> {
    if (rest.empty()) return std::nullopt;
    Input next = rest.front();
    rest.pop_front();
    return next;
  };
  auto key = decodeKey(inputs.front(), pending);
  return {key, rest.size()};
}

TEST(KeyTranslation, EscapeAndWhatFollowsIt) {
  const Input esc = Input::typed(27);
  struct Case {
    const char* what;
    std::vector<Input> inputs;
    std::optional<KeyEvent> key;
    std::size_t left;
  };
  const std::vector<Case> cases = {
      {"a lone Esc", {esc}, named("Esc"), 0},
      {"Esc does not wait for a later key", {Input::typed(U'a')}, ordinaryKey('a'), 0},
      {"Alt-3 stands for Shift-F3", {esc, Input::typed(U'3'), Input::typed(U'x')}, named("Shift-F3"), 1},
      {"Alt-x is ignored, x is not typed", {esc, Input::typed(U'x')}, std::nullopt, 0},
      {"Alt-Esc is one Esc", {esc, esc}, named("Esc"), 0},
      {"Alt-Left stands for Ctrl-Left", {esc, Input::key("KEY_LEFT")}, named("Ctrl-Left"), 0},
      {"an unknown control sequence is swallowed",
       {esc, Input::typed(U'['), Input::typed(U'1'), Input::typed(U';'), Input::typed(U'9'),
        Input::typed(U'D'), Input::typed(U'q')},
       std::nullopt,
       1},
      {"an unknown SS3 sequence is swallowed",
       {esc, Input::typed(U'O'), Input::typed(U'z'), Input::typed(U'q')},
       std::nullopt,
       1},
      {"Alt-[ alone", {esc, Input::typed(U'[')}, std::nullopt, 0},
      {"a plain key passes", {Input::key("KEY_F(9)"), Input::typed(U'x')}, named("F9"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Decoding got = decode(c.inputs);
    EXPECT_EQ(describe(got.key), describe(c.key));
    EXPECT_EQ(got.left, c.left);
  }
}

}  // namespace
}  // namespace tg
