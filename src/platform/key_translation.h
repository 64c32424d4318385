// Terminal input -> the program's keys. The terminal backend fetches what
// ncurses delivers (a wide character, or a key that ncurses names such as
// "KEY_LEFT", "KEY_F(13)" or the terminfo name "kLFT5" of an extended key);
// everything here is a pure lookup through one table, so it is tested
// without a terminal.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/key.h"

namespace tg {

struct TerminalInput {
  enum class Kind { Character, Key };
  Kind kind = Kind::Character;
  char32_t character = 0;    // Kind::Character: the character typed
  std::string_view keyName;  // Kind::Key: ncurses' name of the key
  bool alt = false;          // arrived right behind an Esc (Alt held down)

  static TerminalInput typed(char32_t ch, bool alt = false) { return {Kind::Character, ch, {}, alt}; }
  static TerminalInput key(std::string_view name, bool alt = false) { return {Kind::Key, 0, name, alt}; }
};

// How the terminal numbers Shift-F1..F10: xterm and its kin as F13..F22,
// the numbering of the table; the VT220 family (the Linux console, rxvt) as
// F11..F20, so that there F11 and F12 cannot be told from Shift-F1, Shift-F2.
enum class ShiftedFunctionKeys { FromF13, FromF11 };

// One input to one key; nothing for keys the program has no use for.
std::optional<KeyEvent> translateKey(const TerminalInput& input,
                                     ShiftedFunctionKeys numbering = ShiftedFunctionKeys::FromF13);

// Gives the input that has already arrived behind the one being decoded,
// without waiting; nothing when there is none.
using PendingInput = std::function<std::optional<TerminalInput>()>;

// Decodes one key press starting with `first`. An Esc with nothing behind it
// is the Esc key; an Esc with a character or key right behind it is that key
// with Alt (Alt-1..Alt-0 stand in for Shift-F1..F10, Alt-Left/Right for
// Ctrl-Left/Right); an escape sequence that the terminal description does not
// know is swallowed whole so that its bytes are not typed into the sheet.
std::optional<KeyEvent> decodeKey(const TerminalInput& first, const PendingInput& pending,
                                  ShiftedFunctionKeys numbering = ShiftedFunctionKeys::FromF13);

}  // namespace tg
