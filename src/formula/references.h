// Cell references inside formulas and range arguments: reading a reference
// at the walk's position and fetching its value into the next operand slot,
// and reading the two corners of a range. Cell names are built in
// sheet/cell_names.h; the range prompts that ask the user for a range are
// in input/range_prompts.h and parse the answer with scanRangeText.
#pragma once

#include <cstdint>
#include <string_view>

#include "formula/formula_engine.h"
#include "sheet/cell_names.h"

namespace tg {

// At scanPos on a capital letter: reads the reference, fetches its value
// into slot nextSlot and advances nextSlot (also when the fetch fails).
// Leaves scanPos on the first character after the row number.
void readFormulaReference(FormulaEngine& e);

// Puts the cell's value into slot nextSlot, or sets formulaError (ERROR
// off the sheet, EMPTY CELL for an empty cell, a label or a formula cell
// whose evaluation failed). Does not advance nextSlot.
void fetchCellValue(FormulaEngine& e, int row, int col);

// The end of the run of digits and points starting at index `from`: a row
// number inside a formula, or a number literal.
std::size_t digitRunEnd(std::string_view text, std::size_t from);

// The corners of a range such as A1..B5, A1.B5 or A1,B5 (A1..5 carries the
// column over), read from index `from` up to the closing ")". `first` is
// set only when a separator gave one (the corner before the last separator).
// A row number beyond 16 bits is an EvaluationFault.
struct RangeScan {
  FormulaErrorReason error = FormulaErrorReason::None;  // BadCellRef, or Error without ")"
  bool twoCorners = false;
  std::int16_t firstRow = 0, firstCol = 0;
  std::int16_t lastRow = 0, lastCol = 0;
  std::size_t closeAt = 0;  // index of the ")"

  // The corners as a block; one cell given alone is both corners.
  CellBlock block() const {
    if (!twoCorners) return {lastRow, lastCol, lastRow, lastCol};
    return {firstRow, firstCol, lastRow, lastCol};
  }
};
RangeScan scanRange(std::string_view text, std::size_t from);

// For readers outside an evaluation: a row number beyond 16 bits names no
// cell and is the error Error, not a fault.
RangeScan scanRangeWithoutFault(std::string_view text, std::size_t from);

// A range typed on its own, without parentheses ("A1..B5"): a range
// prompt's answer, a command-line argument. Never a fault.
RangeScan scanRangeText(std::string_view text);

// At the 1-based position of the "(" after a name: scans the range into
// refRow/refCol and rangeLastRow/rangeLastCol, replacing both parentheses
// by "|" and leaving scanPos after the closing one. Sets formulaError
// instead. Returns whether a separator gave a first corner; with one corner
// only, refRow and refCol are left as they were.
bool readRangeArgument(FormulaEngine& e, int openPos);

}  // namespace tg
