// What the terminal UI tells the program about the sheet's changes and
// files, and asks it. The app keeps the undo history, the unsaved state and
// the recovery file behind it (app/sheet_keeper.h); this base does nothing,
// for a Ui on its own.
//
// Where steps come from: the main loop and the menu runner say when a
// command has ended, under the name in Ui::stepName, which a command may
// make more exact ("COPY A0..A2 TO B0").
#pragma once

#include <string>

namespace tg {

class SheetRecord {
 public:
  virtual ~SheetRecord() = default;

  // A command has ended: what it changed, if anything, is one undo step.
  virtual void commandEnded(const std::string& stepName) { (void)stepName; }
  // The sheet now is what the file of this name holds: saved there, or
  // retrieved from it (also when the file was new or could not be read
  // whole). What the command changed before is its step, as above.
  virtual void sheetIsFile(const std::string& stepName, const std::string& fileName) {
    (void)stepName;
    (void)fileName;
  }
  // The file of this name, the sheet's own, was erased: no file holds the
  // sheet now.
  virtual void fileErased(const std::string& fileName) { (void)fileName; }
  // The sheet holds changes that no file has.
  virtual bool unsaved() const { return false; }
  // The key reader is about to wait and no key is waiting: the moment for
  // work that must not delay keys typed ahead.
  virtual bool wantsIdleTime() const { return false; }
  virtual void idle() {}
};

}  // namespace tg
