// F9 and the Worksheet menu's recalculation order.
#pragma once

#include "sheet/program.h"

namespace tg {

void recalculate(Program& p);
void chooseRecalcOrder(Program& p);

}  // namespace tg
