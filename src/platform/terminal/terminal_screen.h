// Showing the console's shown page in the terminal. The page is the truth:
// every repaint (after a change, a resize, or once the terminal is large
// enough again) brings curses' screen up to the page, and curses sends only
// the cells that differ from what the terminal already shows. A repaint
// after a key compares the page with the one it copied last and hands
// curses only the runs of cells that changed; a forced repaint, a page
// shown again after the enlarge request and a shift of the rows shown copy
// it whole. A terminal of 24 rows shows the page without one row, a smaller
// one the request to enlarge it (platform/terminal_size.h).
#pragma once

#include <cstdint>

#include "platform/console.h"
#include "platform/terminal/terminal_glyphs.h"

namespace tg {

class TerminalScreen {
 public:
  TerminalScreen();  // curses mode must be on; sets up the colours

  // Brings the terminal up to date with the console and flushes. `force`
  // repaints everything (after a resize, when the terminal's own contents
  // can no longer be trusted). `exitQuestionOpen`: the request to enlarge
  // shows the question instead of how to leave.
  void present(const Console& console, bool force, bool exitQuestionOpen);
  // The terminal is too small to show the page: only the request shows.
  bool tooSmall() const;
  const TerminalGlyphs& glyphs() const { return glyphs_; }

 private:
  void paintPage(const Console& console, int firstRow, bool whole);
  void showEnlargeRequest(const Console& console, bool exitQuestionOpen);
  void placeCursor(const Console& console, int firstRow);

  enum class Showing { Nothing, Page, EnlargeRequest };

  TerminalGlyphs glyphs_;
  int colours_ = 8;  // 16 where the terminal has bright colours of its own
  Showing showing_ = Showing::Nothing;
  std::uint64_t paintedGeneration_ = 0;
  int paintedFirstRow_ = 1;
  Page painted_;  // the page as curses' screen has it, when showing_ is Page
  int cursorVisibility_ = -1;  // as last set with curs_set
};

}  // namespace tg
