#include "formula/fault_check.h"

#include <cmath>
#include <limits>

#include "sheet/sheet.h"

namespace tg {

float checkedSingle(double value) {
  float single = 0;
  if (!roundedToSingle(value, single)) throw EvaluationFault(std::isfinite(value) ? "overflow" : "not a finite number");
  return single;
}

std::int16_t checkedInt16(double wholeNumber) {
  if (!(wholeNumber >= std::numeric_limits<std::int16_t>::min() &&
        wholeNumber <= std::numeric_limits<std::int16_t>::max()))
    throw EvaluationFault("whole number overflow");
  return static_cast<std::int16_t>(wholeNumber);
}

float& operandSlot(FormulaState& f, int k) {
  if (k < 0) throw EvaluationFault("operand slot below 0");
  if (k >= kSlotCount) throw FormulaTooLong();
  return f.operandSlots[static_cast<std::size_t>(k)];
}

void checkCellIndex(int row, int col) {
  if (!onSheet(row, col)) throw EvaluationFault("cell outside the sheet");
}

}  // namespace tg
