// What the screen code keeps between calls: the cursor cell as it was on
// screen before it was highlighted, the background of the headers, and the
// number patterns last drawn in the window.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "sheet/sheet_view.h"

namespace tg {

// A number cell's 11 characters as its pattern shows them, for the text and
// format they were made from: a redraw of the window (after every F9) that
// meets the same text and format again shows them without formatting the
// number anew. A pure function's result, so it is never out of date.
struct DrawnNumber {
  std::string text;
  int format = -1;
  std::optional<std::string> shown;  // nothing: the text shows as a label
};

struct ScreenState {
  std::string cursorCellSnapshot = std::string(11, ' ');
  int cursorCellColour = 7;
  int headerBackground = 1;
  // By window position, row by row.
  std::array<DrawnNumber, kWindowRows * kWindowCols> drawnNumbers;
};

}  // namespace tg
