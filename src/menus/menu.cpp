#include "menus/menu.h"

#include <string_view>

#include "files/file_menu.h"
#include "formula/recalculation.h"
#include "help/help_viewer.h"
#include "input/key_reader.h"
#include "input/main_loop.h"
#include "menus/colour_format.h"
#include "screen/draw.h"
#include "sheet/sheet_commands.h"

namespace tg {

namespace {

constexpr const char* kMainMenu = "Worksheet  Range  File  Move  Copy  Print  Graph  Data  Help  Quit";
constexpr const char* kWorksheetMenu = "Clear  Quit  Erase  Translate  Duplicate  Recalculation  Minimize";
constexpr const char* kRangeMenu = "Format  Color";

// The leaf letter typed, or 0 when the key names none of `letters`.
char chosenLetter(const Program& p, std::string_view letters) {
  const std::string& t = p.keys.keyText;
  if (t.size() != 1 || letters.find(t[0]) == std::string_view::npos) return 0;
  return t[0];
}

}  // namespace

void chooseFromMenu(Program& p, const std::string& menuLine) {
  Console& con = p.console;
  con.setColour(7, 0);
  con.setCursorVisible(false);
  con.writeAt(1, 1, kBlankLine);
  con.writeAt(2, 1, kBlankLine);
  con.writeAt(1, 1, menuLine);
  con.locate(2, 1);
  con.print("Enter your choice by letter");
  readKeyUpper(p);
  // F1 only as the function key: ";" typed has the same code.
  if (p.keys.extKeyChar == ";") helpViewer(p);
}

void mainMenu(Program& p) {
  for (;;) {
    chooseFromMenu(p, kMainMenu);
    if (isEscape(p.keys)) {
      finishOnSheet(p);
      return;
    }
    if (p.keys.keyText == "Q") {
      confirmExit(p);
      continue;
    }
    MenuResult result = MenuResult::ShowMenuAgain;
    switch (chosenLetter(p, "WRFMCPGDH")) {
      case 'W':
        result = worksheetMenu(p);
        break;
      case 'R':
        result = rangeMenu(p);
        break;
      case 'F':
        result = fileMenu(p);
        break;
      case 'H':
        helpFromSheet(p);
        result = MenuResult::BackToSheet;
        break;
      default:
        // Move, Copy, Print, Graph and Data are not in this release.
        break;
    }
    if (result == MenuResult::BackToSheet) return;
  }
}

MenuResult worksheetMenu(Program& p) {
  for (;;) {
    chooseFromMenu(p, kWorksheetMenu);
    if (isEscape(p.keys)) return MenuResult::ShowMenuAgain;
    if (p.keys.keyText == "Q") {
      confirmExit(p);
      continue;
    }
    switch (chosenLetter(p, "CETDRM")) {
      case 'C':
        worksheetClear(p);
        return MenuResult::BackToSheet;
      case 'R':
        chooseRecalcOrder(p);
        break;
      case 'M':
        shrinkUsedExtents(p.sheet);
        redrawScreen(p);
        return MenuResult::BackToSheet;
      default:
        // Erase, Translate and Duplicate are not in this release.
        break;
    }
  }
}

MenuResult rangeMenu(Program& p) {
  for (;;) {
    chooseFromMenu(p, kRangeMenu);
    if (isEscape(p.keys)) return MenuResult::ShowMenuAgain;
    switch (chosenLetter(p, "FC")) {
      case 'F':
        formatCommand(p);
        return MenuResult::BackToSheet;
      case 'C':
        colourCommand(p);
        return MenuResult::BackToSheet;
      default:
        break;
    }
  }
}

}  // namespace tg
