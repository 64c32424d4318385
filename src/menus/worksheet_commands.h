// Commands on the worksheet as a whole: Worksheet Clear with its question,
// and the exit question of Shift-F10 and the menus' Q.
#pragma once

#include "files/file_state.h"
#include "ui/ui.h"

namespace tg {

// Worksheet Clear: after "Y" the sheet is emptied and its file names
// forgotten; the screen is redrawn in every case.
void worksheetClear(Ui& ui, FileState& files);
// Throws ProgramExit on yes; returns otherwise, the caller redrawing its
// lines. Both questions warn of changes that no file has.
void confirmExit(Ui& ui, const FileState& files);

}  // namespace tg
