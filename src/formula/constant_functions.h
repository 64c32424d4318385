// The values of the @functions written without an argument list.
#pragma once

#include "formula/formula_engine.h"

namespace tg {

double piValue(const FormulaEngine& e);       // @PI: 4 arctan 1 in single precision
double versionValue(const FormulaEngine& e);  // @VERSION: the program's version, 1.1
// @MEMORY: the text space left of the classic 64 KB string space once the
// sheet's cell texts and formulas are counted; 0 when they hold more.
double freeTextMemory(const FormulaEngine& e);

}  // namespace tg
