#include "input/main_loop.h"

#include <new>
#include <stdexcept>

#include "formula/formula_entry.h"
#include "sheet/number_text.h"
#include "formula/recalculation.h"
#include "help/help_viewer.h"
#include "input/cell_entry.h"
#include "input/key_reader.h"
#include "input/navigation.h"
#include "menus/colour_format.h"
#include "menus/menu.h"
#include "platform/failure.h"
#include "screen/draw.h"
#include "sheet/go_to.h"
#include "sheet/sheet_commands.h"

namespace tg {

namespace {

constexpr int kIllegalCall = 5, kOutOfMemory = 7, kSubscript = 9, kStringSpace = 14;

// The dispatch of one key read on the sheet; false when no command took it.
bool dispatchCommand(Program& p) {
  const KeyState& k = p.keys;
  const std::string& ext = k.extKeyChar;
  if (ext == ";") {
    helpFromSheet(p);
  } else if (ext == "U" || ext == "V" || ext == "W" || ext == "X") {
    // Row and column insertion and deletion are not in this release: the
    // keys act as keys without a command.
    return false;
  } else if (ext == "]") {
    confirmExit(p);
    // Answered no: the next turn takes the cursor cell's snapshot from the
    // screen, so the cell must not be left highlighted.
    restoreCursorHighlight(p);
  } else if (k.keyText == "/") {
    mainMenu(p);
  } else if (k.keyText == "+" || k.keyText == "-" || k.keyText == ".") {
    enterFormula(p, k.keyText);
  } else if (!k.keyText.empty() && static_cast<unsigned char>(k.keyText[0]) >= 32 &&
             static_cast<unsigned char>(k.keyText[0]) <= 126) {
    enterLabelOrNumber(p);
  } else if (ext.empty()) {
    return false;
  } else if (k.keyCode == scan::F2) {
    if (p.sheet.cursorFormula().empty()) {
      editCellText(p);
    } else {
      enterFormula(p, p.sheet.cursorFormula());
    }
  } else if (ext == "[") {
    colourCommand(p);
  } else if (ext == "\\") {
    formatCommand(p);
  } else if (k.keyCode == scan::F5) {
    goToCell(p);
  } else if (k.keyCode == scan::F6) {
    mainMenu(p);
  } else if (k.keyCode == scan::Del) {
    eraseCell(p);
  } else if (k.keyCode == scan::F9) {
    recalculate(p);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void restoreCursorHighlight(Program& p) {
  p.console.setColour(15, p.screen.headerBackground);
  markCursorHeaders(p);
  restoreCursorCell(p);
}

void finishOnSheet(Program& p) {
  restoreCursorHighlight(p);
  moveCursor(p);
}

void mainLoopTurn(Program& p) {
  showStatusLine(p);
  highlightCursorCell(p);
  readKey(p);
  if (!dispatchCommand(p)) finishOnSheet(p);
}

void generalErrorHandler(Program& p, int failureNumber) {
  Console& con = p.console;
  con.setActivePage(0);
  con.setShownPage(0);
  con.resetPrintRegion();
  con.setCursorVisible(false);
  con.setColour(14, 1);
  con.locate(3, 1);
  con.print(" Unknown error no. " + printedNumber(static_cast<float>(failureNumber)) +
            " Press any key to attempt recovery ...");
  waitForKey(p);
  redrawScreen(p);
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
        generalErrorHandler(p, shown);
      }
      mainLoopTurn(p);
    } catch (const Failure& f) {
      failure = f.number();
    } catch (const std::bad_alloc&) {
      failure = kOutOfMemory;
    } catch (const std::length_error&) {
      failure = kStringSpace;
    } catch (const std::out_of_range&) {
      failure = kSubscript;
    } catch (const std::logic_error&) {
      failure = kIllegalCall;
    }
  }
}

}  // namespace tg
