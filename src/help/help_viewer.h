// The help viewer: HELP.DOC page by page on display page 1. Prompts and
// menus reach it through Ui::showHelp, which the program object binds here.
#pragma once

#include "files/file_state.h"
#include "help/help_state.h"
#include "ui/ui.h"

namespace tg {

void helpViewer(Ui& ui, HelpState& help, const FileState& files);
// A failure while the viewer runs: back to page 0 and " Help file not
// found on " with the drive and path on row 3.
void helpFailureHandler(Ui& ui, const FileState& files);
// F1 on the sheet and Help in the main menu: the viewer under its own
// failure handler, the cursor cell restored afterwards.
void helpFromSheet(Ui& ui, HelpState& help, const FileState& files);

}  // namespace tg
