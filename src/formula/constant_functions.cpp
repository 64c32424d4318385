// @PI, @VERSION and @MEMORY: a value into the next slot, scanPos past the
// name (the walk then passes over the operator after it).
#include "formula/constant_functions.h"

#include <cmath>

#include "formula/fault_check.h"
#include "formula/function_handlers.h"

namespace tg {

namespace {
constexpr double kTextSpace = 65536;
}

void constantFunction(FormulaEngine& e, const FunctionEntry& entry) {
  FormulaState& f = e.formula;
  operandSlot(f, f.nextSlot) = checkedSingle(entry.value(e));
  ++f.nextSlot;
  f.scanPos += static_cast<int>(entry.name.size());
}

double piValue(const FormulaEngine&) { return 4 * checkedSingle(std::atan(1.0)); }

double versionValue(const FormulaEngine&) { return kProgramVersion; }

double freeTextMemory(const FormulaEngine& e) {
  double used = 0;
  for (int r = 0; r < kRowCount; ++r) {
    for (int c = 0; c < kColCount; ++c)
      used += static_cast<double>(e.sheet.cellText[r][c].size() + e.sheet.cellFormula[r][c].size());
  }
  return used < kTextSpace ? kTextSpace - used : 0;
}

}  // namespace tg
