// Showing a formula error: the reason in formulaError becomes
// " reason in Formula " on rows 1 and 3, the evaluated cell's text "ERROR".
// The walk (cell_evaluation.cpp) decides what happens to the cell after.
#pragma once

#include <string>

#include "sheet/program.h"

namespace tg {

void reportFormulaError(Program& p);
void reportWrongArgumentCount(Program& p);  // "Wrong number of arguments"
void reportIncorrectValues(Program& p);     // "Incorrect values"

// The message text as rows 1 and 3 show it, and where row 1 shows it so
// that it ends in column 79.
std::string formulaErrorText(const std::string& reason);
int formulaErrorColumn(const std::string& reason);

}  // namespace tg
