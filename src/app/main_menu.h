// The menu tree: the main menu ("/" or F6) with the Worksheet and Range
// menus below it, each a table from letter to command. Like the sheet's key
// table (main_loop.cpp) it wires commands of every part of the program
// together, so it lives here; the commands themselves are in menus/.
#pragma once

#include "app/program.h"

namespace tg {

void mainMenu(Program& p);

}  // namespace tg
