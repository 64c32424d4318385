// Cursor movement and window scrolling by the arrow, page, Home, End and
// Ctrl keys, and the way every command returns to the sheet.
#pragma once

#include "ui/ui.h"

namespace tg {

// Moves by `key`; any other key leaves the cursor where it is.
void moveCursor(Ui& ui, KeyEvent key);

// Where commands end on the sheet, as the main loop's last row does for a
// key without a command: the cursor highlight restored, then the cursor
// moved by the key that ended the command (Up and Down end cell entries).
void finishOnSheet(Ui& ui, KeyEvent lastKey);

}  // namespace tg
