// The sheet the benchmarks of whole-sheet work run on: every one of the
// 76 x 25 cells a formula. Each reads the cell above it, its neighbour to
// the right and a range down its column, so every formula names cells that
// block commands move.
#pragma once

#include "sheet/cell_names.h"
#include "sheet/sheet.h"

namespace tg {

inline Sheet fullSheetOfFormulas() {
  Sheet s;
  for (int r = 0; r < kRowCount; ++r) {
    for (int c = 0; c < kColCount; ++c) {
      const int above = r > 0 ? r - 1 : kMaxRow;
      const int right = c < kMaxCol ? c + 1 : 0;
      s.formula(r, c) = "+" + referenceText(above, c) + "*1.5+" + referenceText(r, right) + "-@SUM(" +
                        referenceText(0, c) + ".." + referenceText(kMaxRow - 1, c) + ")";
      s.text(r, c) = padCellText("0");
    }
  }
  s.usedLastRow = kMaxRow;
  s.usedLastCol = kMaxCol;
  return s;
}

}  // namespace tg
