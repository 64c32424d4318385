// Checks the fuzz targets share on what the code under test left in a
// sheet. Plain loops: they run on every cell of every run, so they keep
// clear of the sanitizers' slow string interceptors.
#pragma once

#include <string_view>

namespace tg::fuzz {

// A cell's text or formula never holds a line end or a NUL: a file could
// not hold it on its own line.
inline bool holdsLineBreakOrNul(std::string_view text) {
  for (char ch : text)
    if (ch == '\r' || ch == '\n' || ch == '\0') return true;
  return false;
}

}  // namespace tg::fuzz
