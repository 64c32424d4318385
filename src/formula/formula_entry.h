// The FORMULA prompt and the evaluation of one cell.
#pragma once

#include <string>

#include "sheet/program.h"

namespace tg {

void enterFormula(Program& p, std::string startText);

}  // namespace tg
