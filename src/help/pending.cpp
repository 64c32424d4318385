// Placeholder entry points until the help viewer lands. Delete when built.
#include "help/help_viewer.h"

namespace tg {
void helpViewer(Program&) {}
void helpFailureHandler(Program&) {}
void helpFromSheet(Program&) {}
}  // namespace tg
