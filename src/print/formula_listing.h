// Formulas: the print range listed column by column, one line per cell
// ("A12 : +A10*2"), after the centred title. A cell without a formula lists
// its text as stored. Lines are not cut; the printer wraps them.
#pragma once

#include "print/printout.h"
#include "sheet/sheet.h"

namespace tg {

// The title as the opening, then one piece (a whole line) per cell.
Printout formulaPrintout(const Sheet& sheet, const PrintSettings& settings);

}  // namespace tg
