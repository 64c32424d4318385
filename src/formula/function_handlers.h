// The handlers that the dispatch table (dispatcher.cpp) names, one family
// per file: numeric_functions, constant_functions, range_functions,
// choice_functions, side_effect_functions, curve_function, turbine_call.
#pragma once

#include "formula/dispatcher.h"

namespace tg {

void numericFunction(Program& p, const FunctionEntry& entry);   // fixed count, entry.compute
void constantFunction(Program& p, const FunctionEntry& entry);  // no argument list, entry.value
void rangeFunction(Program& p, const FunctionEntry& entry);     // entry.statistic over a range
void ifFunction(Program& p, const FunctionEntry& entry);        // @IF
void chooseFunction(Program& p, const FunctionEntry& entry);    // @CHOOSE
void colourFunction(Program& p, const FunctionEntry& entry);    // @COLOR
void soundFunction(Program& p, const FunctionEntry& entry);     // @SOUND
void iterateFunction(Program& p, const FunctionEntry& entry);   // @ITER
void curveFunction(Program& p, const FunctionEntry& entry);     // @CURVE
void turbineFunction(Program& p, const FunctionEntry& entry);   // the engineering functions

}  // namespace tg
