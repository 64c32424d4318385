// The key reader every command uses: it shows the recalculation indicator
// and the date on row 3 and runs the clock while it waits.
#pragma once

#include "sheet/program.h"

namespace tg {

void readKey(Program& p);       // letters as typed
void readKeyUpper(Program& p);  // codes above 96 moved down by 32
void showClock(Program& p);
// Waits for one key with the clock standing still (editor, viewer, error
// handler).
KeyEvent waitForKey(Program& p);

}  // namespace tg
