// The key reader every command uses: it shows the recalculation indicator,
// the date and, while the sheet uses IF97, "IF97" on row 3 and runs the
// clock while it waits.
#pragma once

#include "ui/ui.h"

namespace tg {

// Row 3 while a key is awaited: the recalculation indicator at column 50,
// the unsaved mark "*" at 56, the date at 58, the clock at 72.
constexpr int kUnsavedMarkColumn = 56;

// The key read goes into ui.keys, which is also returned.
const KeyState& readKey(Ui& ui);       // letters as typed
const KeyState& readKeyUpper(Ui& ui);  // codes above 96 moved down by 32
void showClock(Ui& ui);
// "IF97" in columns 68 to 71 of row 3 while the sheet uses it, between the
// date and the clock.
inline constexpr int kFormulationColumn = 68;
void showFormulation(Ui& ui);
// Waits for one key with the clock standing still (editor, viewer, error
// handler).
KeyEvent waitForKey(Ui& ui);

}  // namespace tg
