// What the formula engine works on: the sheet, its own working state, the
// curve fit that @CURVE reads, and the display it reports through. Every
// evaluation routine takes this and nothing else; it knows no console, no
// keyboard and no program object.
#pragma once

#include "fit/fit_state.h"
#include "formula/formula_display.h"
#include "formula/formula_state.h"
#include "sheet/sheet.h"

namespace tg {

struct FormulaEngine {
  Sheet& sheet;
  FormulaState& formula;
  FitState& fit;
  FormulaDisplay& display;
};

}  // namespace tg
