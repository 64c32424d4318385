// The line editor behind every prompt: prompt and text on row 2, title and
// insert indicator on row 3.
#pragma once

#include <cstdint>
#include <string>

#include "sheet/program.h"

namespace tg {

// Returns when Enter, Esc, Up or Down ends the input. `text` is replaced by
// the edited text except after Esc. Callers pass p.keys.keyCode and
// p.keys.extKeyChar as the end-key outputs.
void editLine(Program& p, const std::string& prompt, std::string& text, const std::string& title,
              int letterShift, std::int16_t& endKeyCode, std::string& endExtChar);

}  // namespace tg
