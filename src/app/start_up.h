// Start-up: the colour check, the banner on page 1, the first screen, the
// wait for one key; then the main loop until the user exits.
#pragma once

#include "app/program.h"

namespace tg {

// Runs the whole program; returns the exit status.
int startUp(Program& p);

}  // namespace tg
