// The two range prompts of the range commands, Go To, printing, graphs and
// the Data menu: the source prompt asks for a cell or range under the
// caller's rangeLabel, the destination prompt for the cell to copy to.
// Both parse the answer with readRangeArgument (references.h).
#pragma once

#include "sheet/program.h"

namespace tg {

// Starting text: the cursor cell's name. Afterwards keyCode 27 means
// cancelled (Esc, or an empty answer); otherwise the second corner is the
// range's end and the first its start, refCol staying -10 when one cell was
// typed. rangeLabel gets the answer appended.
void promptRangeFrom(Program& p);

// rangeLabel padded to 23 characters, then " TO ". Afterwards keyCode 27
// means cancelled; otherwise rangeLastRow, rangeLastCol is the destination's
// top-left cell and destinationText what was typed.
void promptRangeTo(Program& p);

// Whether the answer just parsed named cells on the sheet: no formulaError,
// the second corner and (when one was typed) the first inside the sheet.
bool promptedRangeOnSheet(const Program& p);
// The same for the second corner alone, the one cell that Go To takes.
bool promptedCellOnSheet(const Program& p);

}  // namespace tg
