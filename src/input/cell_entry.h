// Labels and numbers typed into the cursor cell, F2 on a plain cell, Del.
#pragma once

#include <string>

#include "ui/ui.h"

namespace tg {

// The entry starts with `startText` (the key typed, or the cell's text for F2).
void enterLabelOrNumber(Ui& ui, const std::string& startText);
void editCellText(Ui& ui);
void eraseCell(Ui& ui);

}  // namespace tg
