// Running a compiled formula (compiled_formula.h) for the cell being
// evaluated (evalRow, evalCol), with the values the sheet holds now.
#pragma once

#include "formula/compiled_formula.h"
#include "formula/formula_engine.h"

namespace tg {

// The formula's value; or false where the walk must evaluate the formula
// from its text instead, an error that depends on the values having come
// up: nothing has then been shown, told or changed but the cells fetched
// waiting in cellsRead and @COLOR's colours in pendingColours, which the
// walk starts afresh. On success the calls' other effects have happened as
// the walk makes them: the @ITER line and the sweep's flag, @SOUND's tone,
// the range warnings.
bool runCompiled(FormulaEngine& e, const CompiledFormula& formula, float& value);

}  // namespace tg
