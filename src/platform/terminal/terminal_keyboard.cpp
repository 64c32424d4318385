#include "platform/terminal/terminal_keyboard.h"

#include <curses.h>

#include <cstring>

namespace tg {

namespace {

// xterm and its kin send Shift-F1 with a modifier parameter ("\E[1;2P");
// the VT220 family sends it as one of its own function keys ("\E[25~" is
// F13 there, and Shift-F3).
ShiftedFunctionKeys terminalNumbering() {
  const char* f13 = tigetstr("kf13");
  bool known = f13 != nullptr && f13 != reinterpret_cast<const char*>(-1);
  return known && std::strstr(f13, ";2") == nullptr ? ShiftedFunctionKeys::FromF11
                                                    : ShiftedFunctionKeys::FromF13;
}

}  // namespace

TerminalKeyboard::TerminalKeyboard() : numbering_(terminalNumbering()) {
  keypad(stdscr, TRUE);
  set_escdelay(25);  // a lone Esc is told from an escape sequence within 25 ms
}

std::optional<TerminalInput> TerminalKeyboard::fetch(int timeoutMs, std::string& nameStore) {
  wtimeout(stdscr, timeoutMs);
  wint_t ch = 0;
  int got = wget_wch(stdscr, &ch);
  if (got == ERR) return std::nullopt;
  if (got == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      resizeSeen_ = true;
      return std::nullopt;
    }
    const char* name = keyname(static_cast<int>(ch));
    nameStore = name ? name : "";
    return TerminalInput::key(nameStore);
  }
  return TerminalInput::typed(static_cast<char32_t>(ch));
}

TerminalKeyboard::Reading TerminalKeyboard::read(int timeoutMs) {
  Reading reading;
  auto pending = [this] { return fetch(0, pendingName_); };
  if (std::optional<TerminalInput> first = fetch(timeoutMs, firstName_))
    reading.key = decodeKey(*first, pending, numbering_);
  reading.resized = resizeSeen_;
  resizeSeen_ = false;
  return reading;
}

}  // namespace tg
