// Cursor movement and window scrolling by keyCode.
#pragma once

#include "sheet/program.h"

namespace tg {

void moveCursor(Program& p);

}  // namespace tg
