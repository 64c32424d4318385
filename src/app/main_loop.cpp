#include "app/main_loop.h"

#include <array>
#include <new>
#include <string_view>
#include <stdexcept>

#include "app/main_menu.h"
#include "help/help_viewer.h"
#include "input/cell_entry.h"
#include "input/formula_entry.h"
#include "input/key_reader.h"
#include "input/navigation.h"
#include "menus/colour_format.h"
#include "menus/go_to.h"
#include "menus/recalculation_commands.h"
#include "menus/row_column_commands.h"
#include "menus/undo_redo.h"
#include "menus/worksheet_commands.h"
#include "platform/failure.h"
#include "screen/draw.h"
#include "sheet/cell_names.h"
#include "sheet/number_text.h"
#include "ui/colours.h"

namespace tg {

namespace {

// What a command's undo step is named after, besides its word: the cursor
// cell, its row or its column as the command starts ("ENTRY B5",
// "INSERT ROW 5").
enum class StepTarget { None, Cell, Row, Column };

struct SheetCommand {
  KeyEvent key;
  void (*run)(Program& p);
  // Its undo step's word; the menus name their own commands' steps.
  std::string_view step = {};
  StepTarget target = StepTarget::None;
};

void startFormula(Program& p) {
  enterFormula(p.ui, p.engine, std::string(1, static_cast<char>(p.ui.keys.key.code)));
}

void editCell(Program& p) {
  if (p.ui.cursorFormula().empty()) {
    editCellText(p.ui);
  } else {
    enterFormula(p.ui, p.engine, p.ui.cursorFormula());
  }
}

void exitQuestion(Program& p) {
  confirmExit(p.ui, p.files);
  // Answered no: the next turn takes the cursor cell's snapshot from the
  // screen, so the cell must not be left highlighted.
  restoreCursorHighlight(p.ui);
}

constexpr std::array kSheetCommands = {
    SheetCommand{keys::F1, [](Program& p) { helpFromSheet(p.ui); }},
    SheetCommand{keys::ShiftF10, exitQuestion},
    SheetCommand{ordinaryKey('/'), mainMenu},
    SheetCommand{ordinaryKey('+'), startFormula, "FORMULA", StepTarget::Cell},
    SheetCommand{ordinaryKey('-'), startFormula, "FORMULA", StepTarget::Cell},
    SheetCommand{ordinaryKey('.'), startFormula, "FORMULA", StepTarget::Cell},
    SheetCommand{keys::F2, editCell, "EDIT", StepTarget::Cell},
    SheetCommand{keys::ShiftF2, [](Program& p) { insertRow(p.ui, p.settings); }, "INSERT ROW", StepTarget::Row},
    SheetCommand{keys::ShiftF3, [](Program& p) { deleteRow(p.ui, p.settings); }, "DELETE ROW", StepTarget::Row},
    SheetCommand{keys::ShiftF4, [](Program& p) { insertColumn(p.ui, p.settings); }, "INSERT COLUMN",
                 StepTarget::Column},
    SheetCommand{keys::ShiftF5, [](Program& p) { deleteColumn(p.ui, p.settings); }, "DELETE COLUMN",
                 StepTarget::Column},
    SheetCommand{keys::ShiftF8, [](Program& p) { colourCommand(p.ui); }, "COLOR"},
    SheetCommand{keys::ShiftF9, [](Program& p) { formatCommand(p.ui); }, "FORMAT"},
    SheetCommand{keys::F5, [](Program& p) { goToCell(p.ui); }},
    SheetCommand{keys::F6, mainMenu},
    SheetCommand{keys::Del, [](Program& p) { eraseCell(p.ui); }, "ERASE", StepTarget::Cell},
    SheetCommand{keys::F9, [](Program& p) { recalculate(p.ui, p.engine, p.formulaScreen.rangeWarnings()); },
                 "RECALCULATION"},
    SheetCommand{keys::CtrlZ, [](Program& p) { showStepTaken(p.ui, p.keeper.undo(), StepWay::Undone); }},
    SheetCommand{keys::CtrlY, [](Program& p) { showStepTaken(p.ui, p.keeper.redo(), StepWay::Redone); }},
};

// Any other printable key starts a label or a number with itself.
void startEntry(Program& p) { enterLabelOrNumber(p.ui, std::string(1, static_cast<char>(p.ui.keys.key.code))); }
constexpr SheetCommand kEntry{{}, startEntry, "ENTRY", StepTarget::Cell};

bool printable(KeyEvent key) { return !key.extended && key.code >= 32 && key.code <= 126; }

std::string stepNameOf(const SheetCommand& command, const SheetView& v) {
  std::string name(command.step);
  switch (command.target) {
    case StepTarget::None:
      break;
    case StepTarget::Cell:
      name += " " + referenceText(v.cursorRow, v.cursorCol);
      break;
    case StepTarget::Row:
      name += " " + std::to_string(v.cursorRow);
      break;
    case StepTarget::Column:
      name += std::string(" ") + columnLetter(v.cursorCol);
      break;
  }
  return name;
}

// The command of one key read on the sheet; false when no command took it.
bool dispatchCommand(Program& p, KeyEvent key) {
  const SheetCommand* chosen = printable(key) ? &kEntry : nullptr;
  for (const SheetCommand& command : kSheetCommands)
    if (command.key == key) chosen = &command;
  if (!chosen) return false;
  p.ui.stepName = stepNameOf(*chosen, p.ui.view);
  chosen->run(p);
  return true;
}

// One key, and its command as one undo step: whatever the command changed,
// through however many menus, unless a menu has already taken it as the
// step of one of its own commands.
void mainLoopTurn(Program& p) {
  showStatusLine(p.ui);
  highlightCursorCell(p.ui);
  const KeyEvent key = readKey(p.ui).key;
  p.ui.stepName.clear();
  if (!dispatchCommand(p, key)) finishOnSheet(p.ui, key);
  p.keeper.commandEnded(p.ui.stepName);
}

}  // namespace

void generalErrorHandler(Program& p, int failureNumber) {
  Console& con = p.ui.console;
  con.setActivePage(0);
  con.setShownPage(0);
  con.resetPrintRegion();
  con.setCursorVisible(false);
  con.setColour(colours::kUnknownError);
  con.locate(3, 1);
  con.print(" Unknown error no. " + printedNumber(static_cast<float>(failureNumber)) +
            " Press any key to attempt recovery ...");
  waitForKey(p.ui);
  redrawScreen(p.ui);
}

void mainLoop(Program& p) {
  // Each turn runs under the general handler; commands with handlers of
  // their own catch inside. A failure inside the handler's own redraw is
  // handled again on the next pass rather than ending the program.
  int failure = 0;
  for (;;) {
    try {
      if (failure != 0) {
        int shown = failure;
        failure = 0;
        // What the failed command had changed stays, as its step.
        p.keeper.commandEnded(p.ui.stepName);
        generalErrorHandler(p, shown);
      }
      mainLoopTurn(p);
    } catch (const ProgramExit& exit) {
      // Only the exit question ends with status 0; a signal leaves the
      // recovery file as the sheet stands.
      p.keeper.programEnds(exit.status == 0);
      throw;
    } catch (const Failure& f) {
      failure = f.number();
    } catch (const std::bad_alloc&) {
      failure = failures::kOutOfMemory;
    } catch (const std::length_error&) {
      failure = failures::kOutOfStringSpace;
    } catch (const std::out_of_range&) {
      failure = failures::kSubscriptOutOfRange;
    } catch (const std::logic_error&) {
      failure = failures::kIllegalCall;
    }
  }
}

}  // namespace tg
