// The FORMULA prompt: edit, store and evaluate the cursor cell's formula;
// after an error that the user must correct, the prompt opens again on the
// stored formula.
#pragma once

#include <string>

#include "formula/formula_engine.h"
#include "ui/ui.h"

namespace tg {

void enterFormula(Ui& ui, FormulaEngine& engine, std::string startText);

}  // namespace tg
