#include "menus/unsaved_warning.h"

#include "files/file_names.h"
#include "input/row_message.h"
#include "ui/colours.h"

namespace tg {

std::string unsavedChangesLine(const std::string& fileName) {
  if (fileName.empty()) return " Changes not saved: the sheet has no file yet ";
  // A print, CSV, Lotus or XLSX file of the sheet's name holds its values
  // at most, never its formulas and settings.
  const std::string start =
      formatOfName(fileName) == FileFormat::Native ? " Changes not saved to " : " Not saved as a worksheet: ";
  return start + shortenedFromLeft(fileName, kNoteWidth - start.size() - 1) + " ";
}

void warnOfUnsavedChanges(Ui& ui, const std::string& fileName) {
  if (ui.record->unsaved()) showNote(ui, unsavedChangesLine(fileName), colours::kMessage);
}

}  // namespace tg
