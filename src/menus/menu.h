// One-line menus: the shared choice routine, and the main, Worksheet and
// Range menus.
#pragma once

#include <string>

#include "sheet/program.h"

namespace tg {

// Where a menu leaf sends the user when it is done.
enum class MenuResult {
  ShowMenuAgain,  // the menu that called it is shown again
  BackToSheet,    // out of the menus, to the main loop
};

// Shows menuLine on row 1 and "Enter your choice by letter" on row 2, reads
// one key with letter conversion; F1 runs the help viewer first.
void chooseFromMenu(Program& p, const std::string& menuLine);
void mainMenu(Program& p);
MenuResult worksheetMenu(Program& p);
MenuResult rangeMenu(Program& p);

}  // namespace tg
