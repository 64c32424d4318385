// Placeholder entry points until the colour and format commands land.
#include "menus/colour_format.h"

namespace tg {
void colourCommand(Program&) {}
void formatCommand(Program&) {}
}  // namespace tg
