// A message alone on row 3, yellow on red, until a key is read with the
// clock standing still, so the date and time cannot cover it. What the
// screen shows afterwards is the caller's.
#pragma once

#include <string>

#include "ui/ui.h"

namespace tg {

KeyEvent showMessageUntilKey(Ui& ui, const std::string& message);
// The same with the error tone before the wait: a refusal.
KeyEvent showRefusal(Ui& ui, const std::string& message);

}  // namespace tg
