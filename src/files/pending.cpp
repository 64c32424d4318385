// Placeholder entry points until the File menu lands. Delete when built.
#include "files/file_menu.h"

namespace tg {
void fileMenu(Program&) {}
void retrieveStartFile(Program&, const std::string&) {}
}  // namespace tg
