// Placeholder entry points until the File menu lands. Delete when built.
#include "files/file_menu.h"

namespace tg {
MenuResult fileMenu(Program&) { return MenuResult::ShowMenuAgain; }
void retrieveStartFile(Program&, const std::string&) {}
}  // namespace tg
