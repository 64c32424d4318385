// F5: ask for a cell and place the window around it.
#pragma once

#include "sheet/program.h"

namespace tg {

void goToCell(Program& p);

}  // namespace tg
