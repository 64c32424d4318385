// Where the user stands on the sheet: the cursor cell and the top left cell
// of the 19 x 7 window. The terminal UI owns it (ui/ui.h) and moves it; the
// engine never reads it on its own, but the native file stores it and a
// print file is read from its cursor, so the file code is handed one.
#pragma once

#include <algorithm>
#include <cstdint>

#include "sheet/sheet.h"

namespace tg {

constexpr int kWindowRows = 19;
constexpr int kWindowCols = 7;
constexpr int kMaxWindowTop = kMaxRow - (kWindowRows - 1);  // 57
constexpr int kMaxWindowLeft = kMaxCol - (kWindowCols - 1); // 18

struct SheetView {
  std::int16_t cursorRow = 0, cursorCol = 0;
  std::int16_t windowTopRow = 0, windowLeftCol = 0;

  bool inWindow(int row, int col) const {
    return row >= windowTopRow && row < windowTopRow + kWindowRows && col >= windowLeftCol &&
           col < windowLeftCol + kWindowCols;
  }
  // The window placed so that the cursor cell stands on its second line and
  // in its second column, except at the sheet's edges (as Go To does).
  void placeWindowAroundCursor() {
    windowTopRow = static_cast<std::int16_t>(std::clamp(cursorRow - 1, 0, kMaxWindowTop));
    windowLeftCol = static_cast<std::int16_t>(std::clamp(cursorCol - 1, 0, kMaxWindowLeft));
  }
};

}  // namespace tg
