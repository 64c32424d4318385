// F9's sweeps: every formula of the used extent evaluated once per sweep,
// column by column or row by row, the sweep repeated while an @ITER has not
// converged. No ordering by dependence. The display is asked before each
// cell whether to stop (Esc) and shown the cell's progress line; the F9
// command around it (the busy indicator, the tone, the redraw) is the
// terminal UI's.
#pragma once

#include "formula/formula_engine.h"

namespace tg {

enum class RecalcOrder { Columns = 1, Rows = 2 };

// The recalculation order as recalcOrder holds it: 2 is by rows, anything
// else by columns.
RecalcOrder recalcOrderOf(const Sheet& sheet);

// Returns false when the display asked to stop.
bool recalculateSheet(FormulaEngine& e, RecalcOrder order);

}  // namespace tg
