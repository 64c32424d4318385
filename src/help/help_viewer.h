// The help viewer: HELP.DOC page by page on display page 1. Prompts and
// menus reach it through Ui::showHelp, which the program object binds here.
#pragma once

#include "files/file_state.h"
#include "help/help_state.h"
#include "ui/ui.h"

namespace tg {

// A help file that cannot be read is reported on row 3 of the sheet's page.
void helpViewer(Ui& ui, HelpState& help, const FileState& files);
// F1 on the sheet and Help in the main menu: the viewer (Ui::showHelp),
// the cursor cell restored afterwards.
void helpFromSheet(Ui& ui);

}  // namespace tg
