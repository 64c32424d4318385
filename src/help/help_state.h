// The help viewer's place in HELP.DOC, kept between visits.
#pragma once

#include <cstdint>

namespace tg {

struct HelpState {
  bool helpOpen = false;
  int helpLinesShown = 0;
  int helpShowUpTo = 23;
  std::int16_t helpCursorRow = 1, helpCursorCol = 1;
};

}  // namespace tg
