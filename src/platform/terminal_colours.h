// The console's colour attributes as a terminal takes them: ANSI colour
// numbers (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan,
// 7 white, 8..15 their bright forms), bold standing in for bright where the
// terminal has only 8 colours, blink, and the number of the colour pair that
// holds the combination. Pure, so that the mapping is tested without a
// terminal; terminal/ applies it.
#pragma once

#include <cstdint>

namespace tg {

struct TerminalColour {
  int foreground = 7;  // ANSI number
  int background = 0;  // ANSI number, 0..7
  bool bold = false;
  bool blink = false;
  int pair = 0;  // 0 .. 8 * colours - 1
};

// `terminalColours`: 16 where the terminal has bright colours of its own
// (and pairs for all 128 combinations), else 8.
TerminalColour terminalColour(std::uint8_t attr, int terminalColours);

}  // namespace tg
