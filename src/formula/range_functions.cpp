// @SUM, @AVG, @MAX, @MIN, @COUNT and @LEN: one walk over the range, column
// by column, reading every cell's text as a number (a label or an empty
// cell counts as 0), then the statistic the row of the table asks for.
#include <algorithm>

#include "formula/arguments.h"
#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "formula/formula_values.h"
#include "formula/function_handlers.h"
#include "formula/references.h"
#include "formula/sweep_reads.h"
#include "numeric/single_precision.h"

namespace tg {

namespace {

// Sums and extremes are kept as their single-precision values; one that
// overflows is infinity here and a fault only when it is the call's value,
// so @COUNT or @MAX of cells that add up past the single range still work.
struct RangeTotals {
  double sum = 0;
  double length = 0;  // characters of all the texts
  int count = 0;      // cells that @COUNT counts
  double maximum = 0, minimum = 0;
  bool anyCell = false;
};

// The cell's number as its text reads, before rounding to single precision.
double cellNumber(FormulaEngine& e, int row, int col) {
  checkCellIndex(row, col);
  noteCellRead(e, row, col);
  return e.formula.cache.valueOf(e.sheet, row, col).number;
}

// A cell counts when its value is not 0; a 0 only when typed bare, every
// character a digit or "." (a zero entered on the sheet is padded with
// blanks and does not count).
bool counted(const std::string& text, double value) {
  if (text.empty()) return false;
  if (value != 0) return true;
  return std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

RangeTotals visitRange(FormulaEngine& e, CellBlock b) {
  RangeTotals t;
  for (int c = b.firstCol; c <= b.lastCol; ++c) {
    for (int r = b.firstRow; r <= b.lastRow; ++r) {
      // The sum is rounded once per cell, as the call's slot receives it;
      // the extremes are single-precision variables.
      const double number = cellNumber(e, r, c);
      const double v = toSingle(number);
      const std::string& text = e.sheet.cellText[r][c];
      t.sum = toSingle(t.sum + number);
      t.length += static_cast<double>(text.size());
      if (counted(text, number)) ++t.count;
      t.maximum = t.anyCell ? std::max(t.maximum, v) : v;
      t.minimum = t.anyCell ? std::min(t.minimum, v) : v;
      t.anyCell = true;
    }
  }
  return t;
}

// The range after a function's name; one cell given alone is both corners.
bool readFormulaRange(FormulaEngine& e, int openPos) {
  FormulaState& f = e.formula;
  const bool twoCorners = readRangeArgument(e, openPos);
  if (f.formulaError) return false;
  if (!twoCorners) {
    f.refRow = f.rangeLastRow;
    f.refCol = f.rangeLastCol;
  }
  return true;
}

}  // namespace

std::optional<double> rangeStatistic(FormulaEngine& e, RangeStatistic statistic, CellBlock block) {
  const RangeTotals t = visitRange(e, block);
  // A range whose first corner lies past its second visits no cell; its
  // extremes are the first corner's value.
  auto extreme = [&](double found) {
    return t.anyCell ? found : checkedSingle(cellNumber(e, block.firstRow, block.firstCol));
  };
  switch (statistic) {
    case RangeStatistic::Sum:
      return t.sum;
    case RangeStatistic::Average:
      if (t.count <= 0) return std::nullopt;
      return t.sum / t.count;
    case RangeStatistic::Maximum:
      return extreme(t.maximum);
    case RangeStatistic::Minimum:
      return extreme(t.minimum);
    case RangeStatistic::Count:
      return t.count;
    case RangeStatistic::Length:
      return t.length;
  }
  return std::nullopt;
}

void rangeFunction(FormulaEngine& e, const FunctionEntry& entry) {
  FormulaState& f = e.formula;
  const int first = f.nextSlot;
  if (!readFormulaRange(e, openPosition(e, entry))) return;  // the walk stops on the reader's error
  const std::optional<double> value =
      rangeStatistic(e, entry.statistic, {f.refRow, f.refCol, f.rangeLastRow, f.rangeLastCol});
  if (!value) {
    reportFormulaError(e);
    return;
  }
  storeCallValue(e, first, *value);
}

}  // namespace tg
