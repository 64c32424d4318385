#include "input/navigation.h"

#include <algorithm>

#include "platform/key.h"
#include "screen/draw.h"

namespace tg {

void moveCursor(Ui& ui, KeyEvent key) {
  Sheet& s = ui.sheet;
  const int oldTop = s.windowTopRow, oldLeft = s.windowLeftCol;
  enum class Redraw { None, Rows, Window } redraw = Redraw::None;
  auto setTop = [&](int top) { s.windowTopRow = static_cast<std::int16_t>(std::clamp(top, 0, kMaxWindowTop)); };
  auto setLeft = [&](int left) { s.windowLeftCol = static_cast<std::int16_t>(std::clamp(left, 0, kMaxWindowLeft)); };

  if (!key.extended) return;
  switch (key.code) {
    case scan::Down:
      if (s.cursorRow < kMaxRow) {
        ++s.cursorRow;
        if (s.cursorRow > s.windowTopRow + kWindowRows - 1) setTop(s.windowTopRow + 1);
        if (s.windowTopRow != oldTop) redraw = Redraw::Rows;
      }
      break;
    case scan::Up:
      if (s.cursorRow > 0) {
        --s.cursorRow;
        if (s.cursorRow < s.windowTopRow) setTop(s.windowTopRow - 1);
        if (s.windowTopRow != oldTop) redraw = Redraw::Rows;
      }
      break;
    case scan::Left:
      if (s.cursorCol > 0) {
        --s.cursorCol;
        if (s.cursorCol < s.windowLeftCol) setLeft(s.windowLeftCol - 1);
        if (s.windowLeftCol != oldLeft) redraw = Redraw::Window;
      }
      break;
    case scan::Right:
      if (s.cursorCol < kMaxCol) {
        ++s.cursorCol;
        if (s.cursorCol > s.windowLeftCol + kWindowCols - 1) setLeft(s.windowLeftCol + 1);
        if (s.windowLeftCol != oldLeft) redraw = Redraw::Window;
      }
      break;
    case scan::PgDn:
      setTop(s.windowTopRow + kWindowRows);
      s.cursorRow = s.windowTopRow;
      redraw = Redraw::Rows;
      break;
    case scan::PgUp:
      setTop(s.windowTopRow - kWindowRows);
      s.cursorRow = s.windowTopRow;
      redraw = Redraw::Rows;
      break;
    case scan::CtrlLeft:
      if (s.windowLeftCol - kWindowCols < 0) {
        s.windowLeftCol = 0;
        s.cursorCol = 0;
      } else {
        s.windowLeftCol = static_cast<std::int16_t>(s.windowLeftCol - kWindowCols);
        s.cursorCol = static_cast<std::int16_t>(s.windowLeftCol + kWindowCols - 1);
      }
      redraw = Redraw::Window;
      break;
    case scan::CtrlRight:
      setLeft(s.windowLeftCol + kWindowCols);
      s.cursorCol = s.windowLeftCol;
      redraw = Redraw::Window;
      break;
    case scan::Home:
      s.cursorRow = s.cursorCol = 0;
      s.windowTopRow = s.windowLeftCol = 0;
      if (oldTop != 0 || oldLeft != 0) redraw = Redraw::Window;
      break;
    case scan::End:
      s.cursorRow = kMaxWindowTop;
      s.windowTopRow = kMaxWindowTop;
      if (oldTop != kMaxWindowTop) redraw = Redraw::Window;
      break;
    default:
      break;
  }
  if (redraw == Redraw::Rows) redrawRows(ui);
  if (redraw == Redraw::Window) redrawWindow(ui);
}

void finishOnSheet(Ui& ui, KeyEvent lastKey) {
  restoreCursorHighlight(ui);
  moveCursor(ui, lastKey);
}

}  // namespace tg
