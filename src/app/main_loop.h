// The main loop: status line, cursor highlight, one key, and the sheet's
// dispatch table from key to command; the general error handler that every
// turn runs under.
#pragma once

#include "app/program.h"

namespace tg {

void mainLoop(Program& p);  // returns only by ProgramExit
void generalErrorHandler(Program& p, int failureNumber);

}  // namespace tg
