// F9's sweeps: every formula of the used extent evaluated once per sweep,
// the sweep repeated while an @ITER has not converged. By columns or by rows
// (each cell visited where it lies, no ordering by dependence), or in the
// natural order (each formula after the formulas it reads, natural_order.h).
// The display is asked before each cell whether to stop (Esc) and shown the
// cell's progress line; the F9 command around it (the busy indicator, the
// tone, the redraw) is the terminal UI's.
#pragma once

#include <optional>

#include "formula/formula_engine.h"
#include "sheet/cell_names.h"

namespace tg {

enum class RecalcOrder { Columns = 1, Rows = 2, Natural = 3 };

// The recalculation order as recalcOrder holds it: 2 is by rows, 3 the
// natural order, anything else by columns.
RecalcOrder recalcOrderOf(const Sheet& sheet);

struct RecalcResult {
  bool stopped = false;                     // the display asked to stop
  std::optional<CellRef> cycleWithoutIter;  // natural order: a circle no @ITER closes
};

RecalcResult recalculateSheet(FormulaEngine& e, RecalcOrder order);

}  // namespace tg
