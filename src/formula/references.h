// Cell references inside formulas and range arguments: the text form of a
// cell name, reading a reference at the walk's position and fetching its
// value into the next operand slot, and reading the two corners of a range.
// The range prompts that parse what the user typed are in range_prompts.h.
#pragma once

#include <string>
#include <string_view>

#include "sheet/cell_names.h"
#include "sheet/program.h"

namespace tg {

// At scanPos on a capital letter: reads the reference, fetches its value
// into slot nextSlot and advances nextSlot (also when the fetch fails).
// Leaves scanPos on the first character after the row number.
void readFormulaReference(Program& p);

// Puts the cell's value into slot nextSlot, or sets formulaError ("ERROR"
// off the sheet, "EMPTY CELL" for an empty cell or a label). Does not
// advance nextSlot.
void fetchCellValue(Program& p, int row, int col);

// The end of the run of digits and points starting at index `from`: a row
// number inside a formula, or a number literal.
std::size_t digitRunEnd(std::string_view text, std::size_t from);

// Whether a plain cell's text reads as a number for a reference: after its
// leading blanks only + - . digits and the exponent letters E and D.
bool textReadsAsNumber(const std::string& text);

// At the 1-based position of the "(" after a name: reads corners such as
// A1..B5, A1.B5 or A1,B5 (A1..5 carries the column over) into refRow/refCol
// and rangeLastRow/rangeLastCol, replacing both parentheses by "|" and
// leaving scanPos after the closing one. Sets formulaError ("Bad Cell ref",
// "ERROR") instead. Returns whether a separator gave a first corner; with
// one corner only, refRow and refCol are left as they were.
bool readRangeArgument(Program& p, int openPos);

}  // namespace tg
