// Commands on the sheet as a whole: clear, minimize, exit, and the busy
// indicator they share.
#pragma once

#include "sheet/program.h"

namespace tg {

void clearSheet(Program& p);
void worksheetClear(Program& p);   // Worksheet Clear, with its question
void shrinkUsedExtents(Sheet& sheet);
void confirmExit(Program& p);      // throws ProgramExit on yes
void showWait(Program& p);

}  // namespace tg
