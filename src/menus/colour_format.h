// The colour (Shift-F8, Range Color) and format (Shift-F9, Range Format)
// commands for one cell, a whole row or a whole column.
#pragma once

#include "sheet/program.h"

namespace tg {

void colourCommand(Program& p);
void formatCommand(Program& p);

}  // namespace tg
