// Reading key presses from curses. What curses delivers is handed, as a
// character or a key name, to decodeKey() (platform/key_translation.h),
// which does the translation.
#pragma once

#include <optional>
#include <string>

#include "platform/key.h"
#include "platform/key_translation.h"

namespace tg {

class TerminalKeyboard {
 public:
  TerminalKeyboard();  // curses mode must be on

  struct Reading {
    bool resized = false;         // the terminal changed its size
    std::optional<KeyEvent> key;  // a key the program knows
    bool anything() const { return resized || key; }
  };
  // Waits at most `timeoutMs` (0: only what has already arrived). Input that
  // came but makes no key (Alt-x, an unknown sequence) reads as nothing.
  Reading read(int timeoutMs);

 private:
  std::optional<TerminalInput> fetch(int timeoutMs, std::string& nameStore);

  ShiftedFunctionKeys numbering_;
  std::string firstName_, pendingName_;
  bool resizeSeen_ = false;
};

}  // namespace tg
