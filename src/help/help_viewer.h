// The help viewer: HELP.DOC page by page on display page 1.
#pragma once

#include "sheet/program.h"

namespace tg {

void helpViewer(Program& p);
// A failure while the viewer runs: back to page 0 and the message on row 3.
void helpFailureHandler(Program& p);
// F1 on the sheet and Help in the main menu: the viewer under its own
// failure handler.
void helpFromSheet(Program& p);

}  // namespace tg
