/*
 * Copies the console's shown page into curses' stdscr, or a request to enlarge when the terminal
 * is under 80 x 25. present() chooses between them and skips the copy when that page generation is
 * already there, but places the cursor and flushes either way. showing_ and paintedGeneration_
 * record what was last drawn here; TerminalGraphics draws on stdscr without updating them, so a
 * forced present must follow a picture.
 */
#include "platform/terminal/terminal_screen.h"

#include <curses.h>

#include <array>
#include <string>

#include "platform/cp437.h"
#include "platform/terminal_colours.h"

namespace tg {

namespace {

// Every colour pair of the page's combinations; pair 0 is set once for all.
void setUpPairs(int colours) {
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < colours; ++foreground) {
      TerminalColour colour =
          terminalColour(static_cast<std::uint8_t>(background << 4 | foreground), colours);
      // Pair 0 (7 on 0) already has its colours from assume_default_colors.
      if (colour.pair != 0 && colour.pair < COLOR_PAIRS)
        init_pair(static_cast<short>(colour.pair), static_cast<short>(colour.foreground),
                  static_cast<short>(colour.background));
    }
  }
}

cchar_t cellGlyph(ScreenCell cell, int colours) {
  TerminalColour colour = terminalColour(cell.attr, colours);
  attr_t attrs = A_NORMAL;
  if (colour.bold) attrs |= A_BOLD;
  if (colour.blink) attrs |= A_BLINK;
  short pair = colour.pair < COLOR_PAIRS ? static_cast<short>(colour.pair) : 0;  // too few pairs
  wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
  cchar_t glyph;
  setcchar(&glyph, text, attrs, pair, nullptr);
  return glyph;
}

}  // namespace

TerminalScreen::TerminalScreen() {
  // Must come first: it sets COLORS and COLOR_PAIRS.
  start_color();
  // Sixteen foregrounds on 8 backgrounds take 128 pairs. With fewer, 8 colours need only 64 and
  // bright ones become bold: 15 on 1 is pair 31 with 16 colours, bold pair 15 with 8.
  colours_ = COLORS >= 16 && COLOR_PAIRS >= 16 * 8 ? 16 : 8;
  setUpPairs(colours_);
}

bool TerminalScreen::tooSmall() const { return LINES < kScreenRows || COLS < kScreenCols; }

void TerminalScreen::present(const Console& console, bool force) {
  if (force) clearok(curscr, TRUE);
  if (tooSmall()) {
    // A resize forces a redraw because the text quotes the current size.
    if (force || showing_ != Showing::EnlargeRequest) showEnlargeRequest();
  } else if (force || showing_ != Showing::Page || console.generation() != paintedGeneration_) {
    paintPage(console);
  }
  // Comes after painting, which moves the window's cursor.
  placeCursor(console);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalScreen::paintPage(const Console& console) {
  if (showing_ != Showing::Page) werase(stdscr);  // clears what lies beyond 80 x 25 too
  const Page& page = console.page(console.shownPage());
  std::array<cchar_t, kScreenCols> line;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols; ++col) line[col] = cellGlyph(page[row][col], colours_);
    mvwadd_wchnstr(stdscr, row, 0, line.data(), kScreenCols);
  }
  showing_ = Showing::Page;
  paintedGeneration_ = console.generation();
}

void TerminalScreen::showEnlargeRequest() {
  werase(stdscr);
  std::string text =
      "Enlarge the terminal to 80 x 25 (now " + std::to_string(COLS) + " x " + std::to_string(LINES) + ")";
  mvwaddnstr(stdscr, 0, 0, text.c_str(), COLS);
  showing_ = Showing::EnlargeRequest;
}

// The text cursor shows only where the console puts it on the page being
// shown; elsewhere curses may leave the terminal's cursor wherever it is.
void TerminalScreen::placeCursor(const Console& console) {
  bool visible =
      showing_ == Showing::Page && console.cursorVisible() && console.activePage() == console.shownPage();
  // The console counts from 1, curses from 0.
  if (visible) wmove(stdscr, console.cursorRow() - 1, console.cursorCol() - 1);
  leaveok(stdscr, visible ? FALSE : TRUE);
  int visibility = visible ? 1 : 0;
  // The initial -1 matches neither value, so the first call sets the cursor.
  if (visibility != cursorVisibility_) {
    curs_set(visibility);
    cursorVisibility_ = visibility;
  }
}

}  // namespace tg
