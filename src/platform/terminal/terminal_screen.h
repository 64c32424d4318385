// Showing the console's shown page in the terminal. The page is the truth:
// every repaint (after a change, a resize, or once the terminal is large
// enough again) copies it into curses' screen, and curses sends only the
// cells that differ from what the terminal already shows.
#pragma once

#include <cstdint>

#include "platform/console.h"

namespace tg {

class TerminalScreen {
 public:
  TerminalScreen();  // curses mode must be on; sets up the colours

  // Brings the terminal up to date with the console and flushes. `force`
  // repaints everything (after a resize, when the terminal's own contents
  // can no longer be trusted).
  void present(const Console& console, bool force);
  // The terminal is smaller than 80 x 25: only the request to enlarge it shows.
  bool tooSmall() const;

 private:
  void paintPage(const Console& console);
  void showEnlargeRequest();
  void placeCursor(const Console& console);

  enum class Showing { Nothing, Page, EnlargeRequest };

  int colours_ = 8;  // 16 where the terminal has bright colours of its own
  Showing showing_ = Showing::Nothing;
  std::uint64_t paintedGeneration_ = 0;
  int cursorVisibility_ = -1;  // as last set with curs_set
};

}  // namespace tg
