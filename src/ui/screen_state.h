// What the screen code keeps between calls: the cursor cell as it was on
// screen before it was highlighted, and the background of the headers.
#pragma once

#include <string>

namespace tg {

struct ScreenState {
  std::string cursorCellSnapshot = std::string(11, ' ');
  int cursorCellColour = 7;
  int headerBackground = 1;
};

}  // namespace tg
