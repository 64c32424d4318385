// The warning before work is discarded: with the exit question, Worksheet
// Clear's question and Retrieve's prompt, while the sheet holds changes
// that no file has, row 3 says so and names the sheet's file
// (" Changes not saved to C:\PLANT.TG1 "), the name shortened from the left
// to keep the line left of the key reader's indicator.
#pragma once

#include <string>

#include "ui/ui.h"

namespace tg {

std::string unsavedChangesLine(const std::string& fileName);
// Shows the line when there are such changes; nothing otherwise.
void warnOfUnsavedChanges(Ui& ui, const std::string& fileName);

}  // namespace tg
