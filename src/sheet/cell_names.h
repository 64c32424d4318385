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

// Two corners as typed, the first possibly below or right of the last: the
// cells of a graph or of the curve fit, read in that direction.
struct CellRange {
  CellRef first;
  CellRef last;
  friend bool operator==(const CellRange&, const CellRange&) = default;
};
inline void blankCell(Sheet& sheet, CellRef cell) { blankCell(sheet, cell.row, cell.col); }

// Columns firstCol..lastCol of rows firstRow..lastRow. The corners are not
// put in order: a block whose first corner lies right of or below its
// second holds no cells.
struct CellBlock {
  int firstRow = 0;
  int firstCol = 0;
  int lastRow = 0;
  int lastCol = 0;

  bool holdsCells() const { return firstRow <= lastRow && firstCol <= lastCol; }
  int rowCount() const { return lastRow - firstRow + 1; }
  int colCount() const { return lastCol - firstCol + 1; }
};

inline bool cornersOnSheet(const CellBlock& block) {
  return onSheet(block.firstRow, block.firstCol) && onSheet(block.lastRow, block.lastCol);
}

// The block a range prompt named: the two corners it read, or the single
// cell of the second corner when no first corner was typed (refCol < 0).
inline CellBlock promptedBlock(int refRow, int refCol, int rangeLastRow, int rangeLastCol) {
  if (refCol < 0) return {rangeLastRow, rangeLastCol, rangeLastRow, rangeLastCol};
  return {refRow, refCol, rangeLastRow, rangeLastCol};
}

inline char columnLetter(int col) { return static_cast<char>('A' + col); }

// "A0" .. "Y75".
inline std::string referenceText(int row, int col) { return columnLetter(col) + std::to_string(row); }
// "A0..B5"; one cell by its name alone.
inline std::string blockText(const CellBlock& b) {
  const std::string last = referenceText(b.lastRow, b.lastCol);
  if (b.firstRow == b.lastRow && b.firstCol == b.lastCol) return last;
  return referenceText(b.firstRow, b.firstCol) + ".." + last;
}

}  // namespace tg
