// F9 on the sheet and the Worksheet menu's Recalculation order. The sweeps
// themselves are the formula engine's (formula/recalculation.h).
#pragma once

#include "formula/formula_engine.h"
#include "ui/ui.h"

namespace tg {

// The busy indicator, the sweeps in the chosen order (Esc stops them), the
// closing tone and the redrawn cells.
void recalculate(Ui& ui, FormulaEngine& engine);
// "Column  Row": C or R sets recalcOrder to 1 or 2; any other key but F1
// sets 0 and asks again; Esc keeps the order.
void chooseRecalcOrder(Ui& ui);

}  // namespace tg
