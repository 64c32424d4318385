// The key last read by readKey / readKeyUpper (input/key_reader.h).
#pragma once

#include <cstdint>
#include <string>

namespace tg {

struct KeyState {
  std::string keyText;     // one character, or NUL and the scan code
  std::int16_t keyCode = 0;  // character code as typed, or the scan code
  std::string extKeyChar;  // the scan code as a character; empty for ordinary keys
};

// The key last read (or the key that ended a prompt) is Esc.
inline bool isEscape(const KeyState& k) { return k.keyCode == 27 && k.extKeyChar.empty(); }

}  // namespace tg
