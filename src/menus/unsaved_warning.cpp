#include "menus/unsaved_warning.h"

#include "files/file_names.h"
#include "input/row_message.h"
#include "ui/colours.h"

namespace tg {

std::string unsavedChangesLine(const std::string& fileName) {
  if (fileName.empty()) return " Changes not saved: the sheet has no file yet ";
  const std::string start =
      holdsWholeSheet(formatOfName(fileName)) ? " Changes not saved to " : " Not saved as a worksheet: ";
  return start + shortenedFromLeft(fileName, kNoteWidth - start.size() - 1) + " ";
}

void warnOfUnsavedChanges(Ui& ui, const std::string& fileName) {
  if (ui.record->unsaved()) showNote(ui, unsavedChangesLine(fileName), colours::kMessage);
}

}  // namespace tg
