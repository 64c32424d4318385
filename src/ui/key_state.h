// The key last read by the key reader (input/key_reader.h).
#pragma once

#include "platform/key.h"

namespace tg {

struct KeyState {
  KeyEvent key;     // as it arrived
  char letter = 0;  // an ordinary key's character after letter conversion; 0 for extended keys
};

// The key last read (or the key that ended a prompt) is Esc.
inline bool isEscape(const KeyState& k) { return k.key == keys::Esc; }
inline bool isEscape(KeyEvent key) { return key == keys::Esc; }

}  // namespace tg
