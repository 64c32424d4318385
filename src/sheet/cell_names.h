// Cells by position and by name: a column letter A..Y, then the row number
// in decimal from 0 (A0 is the top left cell, Y75 the bottom right one).
// Pure.
#pragma once

#include <string>

#include "sheet/sheet.h"

namespace tg {

// A cell by its row and column (0..75, 0..24 on the sheet).
struct CellRef {
  int row = 0;
  int col = 0;
  friend bool operator==(CellRef, CellRef) = default;
};

inline bool onSheet(CellRef cell) { return onSheet(cell.row, cell.col); }

inline char columnLetter(int col) { return static_cast<char>('A' + col); }

// "A0" .. "Y75".
inline std::string referenceText(int row, int col) { return columnLetter(col) + std::to_string(row); }

}  // namespace tg
