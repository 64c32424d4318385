// The natural recalculation order: every formula after the formula cells it
// reads, found by reading its text as the evaluation does (the cells it
// fetches, and every cell of a range function's range), so one sweep gives
// each chain its final values.
// Cells that read each other in a circle are swept among themselves in
// column order; a circle that no @ITER closes is named, since its values
// depend on the order and settle only by chance. Pure.
#pragma once

#include <optional>
#include <vector>

#include "sheet/cell_names.h"
#include "sheet/sheet.h"

namespace tg {

struct NaturalOrder {
  std::vector<CellRef> cells;  // the formula cells of the used extent, in evaluation order
  std::optional<CellRef> cycleWithoutIter;  // the first cell of the first such circle
  bool cycleIsSelfReference = false;        // that circle is one formula reading itself (+A0 in A0)
  std::vector<CellRef> onCircles;           // every formula cell that reads itself, through others or not
};

NaturalOrder naturalOrder(const Sheet& sheet);

// The cells a formula reads, each once, in the order its text names them.
std::vector<CellRef> cellsRead(std::string_view formula);

}  // namespace tg
