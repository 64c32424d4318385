#include "app/main_menu.h"

#include "help/help_viewer.h"
#include "input/menu_choice.h"
#include "input/navigation.h"
#include "menus/colour_format.h"
#include "menus/data_menu.h"
#include "menus/file_menu.h"
#include "menus/graph_menu.h"
#include "menus/range_commands.h"
#include "menus/print_menu.h"
#include "menus/recalculation_commands.h"
#include "menus/worksheet_commands.h"
#include "screen/draw.h"

namespace tg {

namespace {

using Item = MenuItem<Program>;

// Answered no, the menu is shown again.
MenuResult quit(Program& p) {
  confirmExit(p.ui, p.files);
  return MenuResult::ShowMenuAgain;
}

MenuResult minimize(Program& p) {
  shrinkUsedExtents(p.sheet);
  redrawScreen(p.ui);
  return MenuResult::BackToSheet;
}

constexpr Item kWorksheetItems[] = {
    {'C', "Clear", [](Program& p) { worksheetClear(p.ui, p.files); return MenuResult::BackToSheet; }},
    {'Q', "Quit", quit},
    {'E', "Erase", [](Program& p) { return eraseCommand(p.ui); }},
    {'T', "Translate", [](Program& p) { return translateCommand(p.ui, p.settings); }},
    {'D', "Duplicate", [](Program& p) { return duplicateCommand(p.ui); }},
    {'R', "Recalculation", [](Program& p) { chooseRecalcOrder(p.ui); return MenuResult::ShowMenuAgain; }},
    {'M', "Minimize", minimize},
    {'S', "Steam", [](Program& p) { chooseSteamFormulation(p.ui); return MenuResult::ShowMenuAgain; }},
};
constexpr Menu<Program> kWorksheetMenu{kWorksheetItems};

constexpr Item kRangeItems[] = {
    {'F', "Format", [](Program& p) { formatCommand(p.ui); return MenuResult::BackToSheet; }},
    {'C', "Color", [](Program& p) { colourCommand(p.ui); return MenuResult::BackToSheet; }},
};
constexpr Menu<Program> kRangeMenu{kRangeItems};

constexpr Item kMainItems[] = {
    {'W', "Worksheet", [](Program& p) { return runMenu(p.ui, kWorksheetMenu, p); }},
    {'R', "Range", [](Program& p) { return runMenu(p.ui, kRangeMenu, p); }},
    {'F', "File", [](Program& p) { return fileMenu(p.ui, p.files, *p.fileService, p.settings); }},
    {'M', "Move", [](Program& p) { return moveCommand(p.ui, p.settings); }},
    {'C', "Copy", [](Program& p) { return copyCommand(p.ui); }},
    {'P', "Print", [](Program& p) { return printMenu(p.ui, p.settings, p.printer, p.files, *p.fileService); }},
    {'G', "Graph", [](Program& p) { return graphMenu(p.ui, p.graphs, *p.fileService, p.files); }},
    {'D', "Data", [](Program& p) { return dataMenu(p.ui, p.fit, *p.fileService, p.files); }},
    {'H', "Help", [](Program& p) { helpFromSheet(p.ui); return MenuResult::BackToSheet; }},
    {'Q', "Quit", quit},
};
constexpr Menu<Program> kMainMenu{kMainItems};

}  // namespace

void mainMenu(Program& p) {
  // Esc here ends the menus where the cursor is.
  if (runMenu(p.ui, kMainMenu, p) == MenuResult::ShowMenuAgain) finishOnSheet(p.ui, keys::Esc);
}

}  // namespace tg
