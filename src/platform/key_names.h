// Key names <-> keys, one table read both ways: test scripts name keys
// ("F9", "Shift-F2", "Ctrl-Left") and messages can show them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace tg {

std::optional<KeyEvent> keyFromName(std::string_view name);
std::string keyName(KeyEvent key);

}  // namespace tg
