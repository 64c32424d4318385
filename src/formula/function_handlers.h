// The handlers that the dispatch table (dispatcher.cpp) names, one family
// per file: numeric_functions, constant_functions, range_functions,
// choice_functions, side_effect_functions, curve_function, turbine_call.
#pragma once

#include "formula/dispatcher.h"

namespace tg {

void numericFunction(FormulaEngine& e, const FunctionEntry& entry);   // fixed count, entry.compute
void constantFunction(FormulaEngine& e, const FunctionEntry& entry);  // no argument list, entry.value
void rangeFunction(FormulaEngine& e, const FunctionEntry& entry);     // entry.statistic over a range
void ifFunction(FormulaEngine& e, const FunctionEntry& entry);        // @IF
void chooseFunction(FormulaEngine& e, const FunctionEntry& entry);    // @CHOOSE
void colourFunction(FormulaEngine& e, const FunctionEntry& entry);    // @COLOR
void soundFunction(FormulaEngine& e, const FunctionEntry& entry);     // @SOUND
void iterateFunction(FormulaEngine& e, const FunctionEntry& entry);   // @ITER
void curveFunction(FormulaEngine& e, const FunctionEntry& entry);     // @CURVE
void turbineFunction(FormulaEngine& e, const FunctionEntry& entry);   // the engineering functions

}  // namespace tg
