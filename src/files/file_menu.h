// The File menu: Retrieve, Save, Path, Drive, Erase.
#pragma once

#include <string>

#include "menus/menu.h"
#include "sheet/program.h"

namespace tg {

// ShowMenuAgain (the main menu) after Esc and Cancel, BackToSheet after a Retrieve or a Save;
// Path, Drive, Erase and disk errors show the File menu again inside.
MenuResult fileMenu(Program& p);
// Retrieves FILE from the command line after the banner, as Retrieve would.
void retrieveStartFile(Program& p, const std::string& name);

}  // namespace tg
