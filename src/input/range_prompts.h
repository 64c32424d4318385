// The two range prompts of the range commands, Go To, printing, graphs and
// the Data menu: the source prompt asks for a cell or range under the
// caller's label, the destination prompt for the cell to copy to. The
// answer is parsed by the formula engine's range reader (scanRange).
#pragma once

#include <cstdint>
#include <string>

#include "formula/formula_errors.h"
#include "sheet/cell_names.h"
#include "ui/ui.h"

namespace tg {

constexpr std::int16_t kNoCorner = -10;

struct RangeAnswer {
  bool cancelled = false;  // Esc, or an empty answer
  std::string text;        // as typed
  FormulaErrorReason error = FormulaErrorReason::None;
  // The first corner stays at kNoCorner when one cell was typed.
  std::int16_t firstRow = kNoCorner, firstCol = kNoCorner;
  std::int16_t lastRow = kNoCorner, lastCol = kNoCorner;

  // The answer named a cell on the sheet: no error and the last corner on
  // the sheet (the one cell that Go To takes).
  bool cellOnSheet() const;
  // ... and, when one was typed, the first corner too.
  bool rangeOnSheet() const;
  // The corners as typed; one cell typed is both corners. One that names no
  // cell keeps its corners at kNoCorner, off the sheet.
  CellBlock block() const { return promptedBlock(firstRow, firstCol, lastRow, lastCol); }
};

// Starting text: the cursor cell's name. The answer is appended to `label`,
// as the destination prompt shows it.
RangeAnswer promptRangeFrom(Ui& ui, std::string& label);

// `label` padded to 23 characters, then " TO ". The last corner is the
// destination's top-left cell.
RangeAnswer promptRangeTo(Ui& ui, const std::string& label);

}  // namespace tg
