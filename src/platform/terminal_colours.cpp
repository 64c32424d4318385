#include "platform/terminal_colours.h"

#include <array>

#include "platform/console.h"

namespace tg {

namespace {

// Text-screen colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 white) in ANSI's order.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

// Pairs are numbered background * foregrounds + foreground, except that
// 7 on 0, by far the most common, swaps places with 0 on 0 to take pair 0
// (which the terminal sets to white on black). Curses ends every update by
// going back to pair 0, which then costs no bytes, and 8-colour terminals
// with only 64 pairs get all 64 combinations.
int pairNumber(int foreground, int background, int foregrounds) {
  int index = background * foregrounds + foreground;
  if (index == 7) return 0;
  if (index == 0) return 7;
  return index;
}

}  // namespace

TerminalColour terminalColour(std::uint8_t attr, int terminalColours) {
  int foreground = attrForeground(attr);
  int background = attrBackground(attr);
  TerminalColour colour;
  colour.blink = attrBlink(attr);
  if (terminalColours < 16 && foreground >= 8) {
    colour.bold = true;
    foreground -= 8;
  }
  colour.foreground = kAnsiColour[foreground % 8] + (foreground >= 8 ? 8 : 0);
  colour.background = kAnsiColour[background];
  colour.pair = pairNumber(foreground, background, terminalColours < 16 ? 8 : 16);
  return colour;
}

}  // namespace tg
