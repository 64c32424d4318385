#include "platform/key_translation.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/cp437.h"

namespace tg {

namespace {

struct Row {
  TerminalInput::Kind kind;
  char32_t character;
  std::string_view keyName;
  bool alt;
  KeyEvent key;
};

constexpr Row typed(char32_t ch, KeyEvent key) {
  return {TerminalInput::Kind::Character, ch, {}, false, key};
}
constexpr Row altTyped(char32_t ch, KeyEvent key) {
  return {TerminalInput::Kind::Character, ch, {}, true, key};
}
constexpr Row named(std::string_view name, KeyEvent key) {
  return {TerminalInput::Kind::Key, 0, name, false, key};
}
constexpr Row altNamed(std::string_view name, KeyEvent key) {
  return {TerminalInput::Kind::Key, 0, name, true, key};
}
constexpr KeyEvent ordinary(std::uint8_t code) { return {false, code}; }
constexpr KeyEvent extended(std::uint8_t code) { return {true, code}; }

// Every way a terminal reports a key the program knows. The rows marked as
// stand-ins are for terminals that cannot send (or that keep for themselves)
// Shift-F keys and Ctrl-Left/Right.
constexpr std::array kRows = {
    // Ordinary keys the terminal spells its own way
    typed(U'\r', ordinary(ascii::Enter)),
    typed(U'\n', ordinary(ascii::Enter)),
    named("KEY_ENTER", ordinary(ascii::Enter)),
    typed(8, ordinary(ascii::Backspace)),
    typed(127, ordinary(ascii::Backspace)),
    named("KEY_BACKSPACE", ordinary(ascii::Backspace)),
    typed(U'\t', ordinary(ascii::Tab)),
    typed(27, ordinary(ascii::Esc)),

    // F1..F10
    named("KEY_F(1)", extended(scan::F1)),
    named("KEY_F(2)", extended(scan::F2)),
    named("KEY_F(3)", extended(scan::F3)),
    named("KEY_F(4)", extended(scan::F4)),
    named("KEY_F(5)", extended(scan::F5)),
    named("KEY_F(6)", extended(scan::F6)),
    named("KEY_F(7)", extended(scan::F7)),
    named("KEY_F(8)", extended(scan::F8)),
    named("KEY_F(9)", extended(scan::F9)),
    named("KEY_F(10)", extended(scan::F10)),

    // Shift-F1..F10: xterm-like terminals number them F13..F22
    named("KEY_F(13)", extended(scan::ShiftF1)),
    named("KEY_F(14)", extended(scan::ShiftF2)),
    named("KEY_F(15)", extended(scan::ShiftF3)),
    named("KEY_F(16)", extended(scan::ShiftF4)),
    named("KEY_F(17)", extended(scan::ShiftF5)),
    named("KEY_F(18)", extended(scan::ShiftF6)),
    named("KEY_F(19)", extended(scan::ShiftF7)),
    named("KEY_F(20)", extended(scan::ShiftF8)),
    named("KEY_F(21)", extended(scan::ShiftF9)),
    named("KEY_F(22)", extended(scan::ShiftF10)),
    // Stand-ins: Ctrl-F1..F10 (F25..F34 there) and Alt-1..Alt-0
    named("KEY_F(25)", extended(scan::ShiftF1)),
    named("KEY_F(26)", extended(scan::ShiftF2)),
    named("KEY_F(27)", extended(scan::ShiftF3)),
    named("KEY_F(28)", extended(scan::ShiftF4)),
    named("KEY_F(29)", extended(scan::ShiftF5)),
    named("KEY_F(30)", extended(scan::ShiftF6)),
    named("KEY_F(31)", extended(scan::ShiftF7)),
    named("KEY_F(32)", extended(scan::ShiftF8)),
    named("KEY_F(33)", extended(scan::ShiftF9)),
    named("KEY_F(34)", extended(scan::ShiftF10)),
    altTyped(U'1', extended(scan::ShiftF1)),
    altTyped(U'2', extended(scan::ShiftF2)),
    altTyped(U'3', extended(scan::ShiftF3)),
    altTyped(U'4', extended(scan::ShiftF4)),
    altTyped(U'5', extended(scan::ShiftF5)),
    altTyped(U'6', extended(scan::ShiftF6)),
    altTyped(U'7', extended(scan::ShiftF7)),
    altTyped(U'8', extended(scan::ShiftF8)),
    altTyped(U'9', extended(scan::ShiftF9)),
    altTyped(U'0', extended(scan::ShiftF10)),

    // Cursor and editing keys, with the keypad's and the VT220's names
    named("KEY_HOME", extended(scan::Home)),
    named("KEY_A1", extended(scan::Home)),
    named("KEY_FIND", extended(scan::Home)),
    named("KEY_UP", extended(scan::Up)),
    named("KEY_PPAGE", extended(scan::PgUp)),
    named("KEY_A3", extended(scan::PgUp)),
    named("KEY_LEFT", extended(scan::Left)),
    named("KEY_RIGHT", extended(scan::Right)),
    named("KEY_END", extended(scan::End)),
    named("KEY_C1", extended(scan::End)),
    named("KEY_SELECT", extended(scan::End)),
    named("KEY_DOWN", extended(scan::Down)),
    named("KEY_NPAGE", extended(scan::PgDn)),
    named("KEY_C3", extended(scan::PgDn)),
    named("KEY_IC", extended(scan::Ins)),
    named("KEY_DC", extended(scan::Del)),

    // Ctrl-Left/Right (terminfo's extended names), then the stand-ins
    // Shift-Left/Right, Alt-Left/Right, and Alt-b/Alt-f (word left and
    // right, which is what Option-Left/Right send in some terminals)
    named("kLFT5", extended(scan::CtrlLeft)),
    named("kRIT5", extended(scan::CtrlRight)),
    named("KEY_SLEFT", extended(scan::CtrlLeft)),
    named("KEY_SRIGHT", extended(scan::CtrlRight)),
    named("kLFT3", extended(scan::CtrlLeft)),
    named("kRIT3", extended(scan::CtrlRight)),
    altNamed("KEY_LEFT", extended(scan::CtrlLeft)),
    altNamed("KEY_RIGHT", extended(scan::CtrlRight)),
    altTyped(U'b', extended(scan::CtrlLeft)),
    altTyped(U'f', extended(scan::CtrlRight)),
};

bool matches(const Row& row, const TerminalInput& input) {
  if (row.kind != input.kind || row.alt != input.alt) return false;
  return row.kind == TerminalInput::Kind::Key ? row.keyName == input.keyName
                                              : row.character == input.character;
}

// A character that no row names: ASCII and the control characters (Ctrl-A
// is 1, as on the keyboard the program was written for) stand for
// themselves; anything else is taken if code page 437 has it in its upper
// half. The pictures of the control codes are for showing, never typed.
std::optional<KeyEvent> typedCharacter(char32_t ch) {
  if (ch == 0) return std::nullopt;
  if (ch < 127) return ordinary(static_cast<std::uint8_t>(ch));
  auto byte = unicodeToCp437(ch);
  if (!byte || *byte < 128) return std::nullopt;
  return ordinary(*byte);
}

bool isCharacter(const std::optional<TerminalInput>& input, char32_t low, char32_t high) {
  return input && input->kind == TerminalInput::Kind::Character && input->character >= low &&
         input->character <= high;
}

// The rest of an escape sequence whose start ("Esc [" or "Esc O") has been
// read: a control sequence ends with its final byte 0x40..0x7E after
// parameter and intermediate bytes 0x20..0x3F; SS3 with its one next byte.
void swallowSequence(char32_t introducer, const PendingInput& pending) {
  if (introducer == U'O') {
    pending();
    return;
  }
  for (;;) {
    auto next = pending();
    if (!isCharacter(next, 0x20, 0x3F)) return;
  }
}

// A function key of the VT220 family in xterm's numbering: from F11 on its
// keys are xterm's two higher (F11..F20 are Shift-F1..F10, F13..F22 there).
std::string xtermNumbering(std::string_view keyName) {
  constexpr std::string_view prefix = "KEY_F(";
  if (keyName.substr(0, prefix.size()) != prefix) return std::string(keyName);
  int number = 0;
  const char* first = keyName.data() + prefix.size();
  const char* last = keyName.data() + keyName.size();
  auto [end, error] = std::from_chars(first, last, number);
  if (error != std::errc() || std::string_view(end, last - end) != ")" || number < 11)
    return std::string(keyName);
  return std::string(prefix) + std::to_string(number + 2) + ")";
}

std::optional<KeyEvent> lookUp(const TerminalInput& input) {
  for (const Row& row : kRows)
    if (matches(row, input)) return row.key;
  if (input.kind == TerminalInput::Kind::Key || input.alt) return std::nullopt;
  return typedCharacter(input.character);
}

}  // namespace

std::optional<KeyEvent> translateKey(const TerminalInput& input, ShiftedFunctionKeys numbering) {
  if (numbering == ShiftedFunctionKeys::FromF13 || input.kind != TerminalInput::Kind::Key)
    return lookUp(input);
  std::string renamed = xtermNumbering(input.keyName);
  TerminalInput xtermInput = input;
  xtermInput.keyName = renamed;
  return lookUp(xtermInput);
}

std::optional<KeyEvent> decodeKey(const TerminalInput& first, const PendingInput& pending,
                                  ShiftedFunctionKeys numbering) {
  bool escape = first.kind == TerminalInput::Kind::Character && first.character == 27 && !first.alt;
  if (!escape) return translateKey(first, numbering);
  std::optional<TerminalInput> next = pending();
  if (!next) return ordinary(ascii::Esc);
  if (next->kind == TerminalInput::Kind::Character) {
    // Two at once is Alt-Esc, or a second Esc typed too fast to tell apart.
    if (next->character == 27) return ordinary(ascii::Esc);
    if (next->character == U'[' || next->character == U'O') {
      swallowSequence(next->character, pending);
      return std::nullopt;
    }
  }
  next->alt = true;
  return translateKey(*next, numbering);
}

}  // namespace tg
