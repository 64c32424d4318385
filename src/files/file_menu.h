// The File menu: Retrieve, Save, Path, Drive, Erase.
#pragma once

#include "sheet/program.h"

namespace tg {

void fileMenu(Program& p);
// Retrieves FILE from the command line after the banner, as Retrieve would.
void retrieveStartFile(Program& p, const std::string& name);

}  // namespace tg
