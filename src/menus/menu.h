// One-line menus: the shared choice routine, and the main, Worksheet and
// Range menus.
#pragma once

#include <string>

#include "sheet/program.h"

namespace tg {

// Shows menuLine on row 1 and "Enter your choice by letter" on row 2, reads
// one key with letter conversion; F1 runs the help viewer first.
void chooseFromMenu(Program& p, const std::string& menuLine);
void mainMenu(Program& p);
void worksheetMenu(Program& p);
void rangeMenu(Program& p);

}  // namespace tg
