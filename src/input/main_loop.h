// The main loop: status line, cursor highlight, one key, dispatch.
#pragma once

#include "sheet/program.h"

namespace tg {

void mainLoop(Program& p);  // returns only by ProgramExit
void mainLoopTurn(Program& p);
// The cursor's column letter, row number and cell drawn without their
// highlight.
void restoreCursorHighlight(Program& p);
// The loop's last dispatch row, where commands end: restore the highlight,
// move by keyCode.
void finishOnSheet(Program& p);
void generalErrorHandler(Program& p, int failureNumber);

}  // namespace tg
