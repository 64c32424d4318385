#include "menus/worksheet_commands.h"

#include "input/key_reader.h"
#include "menus/unsaved_warning.h"
#include "platform/failure.h"
#include "screen/draw.h"
#include "ui/colours.h"

namespace tg {

void worksheetClear(Ui& ui, FileState& files) {
  Console& con = ui.console;
  con.setCursorVisible(false);
  con.setColour(colours::kClearQuestion);
  con.writeAt(1, 1, kBlankLine);
  con.writeAt(2, 1, kBlankLine);
  con.writeAt(1, 1, "Do YOU REALLY WANT TO CLEAR?  All data will be lost!!");
  con.writeAt(2, 1, "Y to clear all data, any other key retains data ...");
  warnOfUnsavedChanges(ui, files.currentFileName);
  ui.errorTone();
  if (readKeyUpper(ui).letter == 'Y') {
    showWait(con);
    clearSheet(ui.sheet);
    files.currentFileName.clear();
    files.enteredFileName.clear();
  }
  redrawScreen(ui);
}

void confirmExit(Ui& ui, const FileState& files) {
  Console& con = ui.console;
  ui.errorTone();
  con.setCursorVisible(false);
  con.setColour(colours::kMessage);
  con.writeAt(1, 1, kBlankLine);
  con.writeAt(2, 1, kBlankLine);
  con.writeAt(1, 21, "Are you sure you want to exit, (Y/N) ?");
  const bool warned = ui.record->unsaved();
  warnOfUnsavedChanges(ui, files.currentFileName);
  if (readKeyUpper(ui).letter == 'Y') {
    con.setColour(colours::kPlain);
    con.clearPage();
    throw ProgramExit{0};
  }
  // The sheet stays: the warning has said what it had to.
  if (warned) blankRow(con, 3);
}

}  // namespace tg
