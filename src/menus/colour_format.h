// The colour (Shift-F8, Range Color) and format (Shift-F9, Range Format)
// commands for one cell, a whole row or a whole column.
#pragma once

#include "ui/ui.h"

namespace tg {

void colourCommand(Ui& ui);
void formatCommand(Ui& ui);

}  // namespace tg
