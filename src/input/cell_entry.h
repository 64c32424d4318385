// Labels and numbers typed into the cursor cell, F2 on a plain cell, Del.
#pragma once

#include "sheet/program.h"

namespace tg {

void enterLabelOrNumber(Program& p);  // starting text in p.keys.keyText
void editCellText(Program& p);
void eraseCell(Program& p);

}  // namespace tg
