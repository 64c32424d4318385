// F5: ask for a cell and place the window around it.
#pragma once

#include "ui/ui.h"

namespace tg {

void goToCell(Ui& ui);

}  // namespace tg
