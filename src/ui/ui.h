// What every part of the terminal UI works through: the machine and its
// console, the sheet shown on it with the cursor and window over it, the key
// last read, what the screen code keeps between calls, and the way to the
// help viewer. Commands take this
// and the records of their own (the file names, the formula engine, ...);
// the program object (app/program.h) owns them all.
//
// The folders of the terminal UI, bottom to top: ui/ (this), screen/
// (drawing the sheet), input/ (keys, the line editor, prompts, cell and
// formula entry), menus/ (menus and their commands), help/ (the viewer).
#pragma once

#include <functional>
#include <string_view>

#include "platform/platform.h"
#include "sheet/sheet.h"
#include "sheet/sheet_view.h"
#include "ui/key_state.h"
#include "ui/screen_state.h"
#include "ui/sheet_record.h"

namespace tg {

struct Ui {
  Ui(Platform& machine, Sheet& shownSheet) : platform(machine), console(machine.console()), sheet(shownSheet) {}
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  Platform& platform;
  Console& console;
  Sheet& sheet;
  SheetView view;
  KeyState keys;
  ScreenState screen;
  // F1 in a prompt or a menu: the help viewer, which comes back with the
  // caller's page shown again.
  std::function<void()> showHelp = [] {};
  // F1 at the FORMULA prompt inside a call: the viewer at the line of
  // HELP.DOC that starts with `heading` (help/help_viewer.h).
  std::function<void(std::string_view heading)> showHelpAt = [](std::string_view) {};
  // The exit question (Shift-F10), for the key reader to ask when a
  // terminal too small to show the page asks to leave; ends the program on
  // yes.
  std::function<void()> exitQuestion = [] {};
  // The program's record of the sheet's changes and files (ui/sheet_record.h).
  SheetRecord* record = &noRecord_;
  // The name the command running now gives its change, as an undo step.
  std::string stepName;

  // The cursor cell's text, formula and attribute in the sheet.
  std::string& cursorText() { return sheet.text(view.cursorRow, view.cursorCol); }
  std::string& cursorFormula() { return sheet.formula(view.cursorRow, view.cursorCol); }
  float& cursorAttr() { return sheet.attr(view.cursorRow, view.cursorCol); }

  // The standard question-and-error tone: 200 Hz for 2 clock ticks.
  void errorTone() { platform.tone(200, 2); }
  // Esc polled during long work (recalculation, printing); any other key
  // waiting is thrown away.
  bool escPressed() {
    const auto key = platform.pollKey();
    return key && *key == keys::Esc;
  }

 private:
  SheetRecord noRecord_;
};

}  // namespace tg
