#include "platform/terminal/terminal_screen.h"

#include <curses.h>

#include <array>
#include <string>

#include "platform/cp437.h"

namespace tg {

namespace {

// Text-screen colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 white) to curses colour numbers.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

void setUpPairs(const ColourPairs& pairs) {
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < pairs.foregrounds; ++foreground) {
      short pair = pairs.number(foreground, background);
      if (pair == 0 || pair >= COLOR_PAIRS) continue;
      short fg = static_cast<short>(kCursesColour[foreground % 8] + (foreground >= 8 ? 8 : 0));
      init_pair(pair, fg, kCursesColour[background]);
    }
  }
}

cchar_t cellGlyph(ScreenCell cell, const ColourPairs& pairs) {
  int foreground = attrForeground(cell.attr);
  attr_t attrs = A_NORMAL;
  if (attrBlink(cell.attr)) attrs |= A_BLINK;
  if (pairs.foregrounds == 8 && foreground >= 8) {
    attrs |= A_BOLD;  // bright by bold where the terminal has only 8 colours
    foreground -= 8;
  }
  short pair = pairs.number(foreground, attrBackground(cell.attr));
  if (pair >= COLOR_PAIRS) pair = 0;  // a terminal with too few pairs
  wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
  cchar_t glyph;
  setcchar(&glyph, text, attrs, pair, nullptr);
  return glyph;
}

}  // namespace

// Colour pairs are numbered background * foregrounds + foreground, except
// that 7 on 0, by far the most common, swaps places with 0 on 0 to take pair
// 0 (set to white on black). Curses ends every update by going back to pair
// 0, which then costs nothing, and 8-colour terminals with only 64 pairs get
// all 64 combinations.
short ColourPairs::number(int foreground, int background) const {
  int index = background * foregrounds + foreground;
  if (index == 7) return 0;
  if (index == 0) return 7;
  return static_cast<short>(index);
}

TerminalScreen::TerminalScreen() {
  start_color();
  int foregrounds = COLORS >= 16 && COLOR_PAIRS >= 16 * 8 ? 16 : 8;
  pairs_ = {foregrounds};
  setUpPairs(pairs_);
}

bool TerminalScreen::tooSmall() const { return LINES < kScreenRows || COLS < kScreenCols; }

void TerminalScreen::present(const Console& console, bool force) {
  if (force) clearok(curscr, TRUE);
  if (tooSmall()) {
    if (force || showing_ != Showing::EnlargeRequest) showEnlargeRequest();
  } else if (force || showing_ != Showing::Page || console.generation() != paintedGeneration_) {
    paintPage(console);
  }
  placeCursor(console);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalScreen::paintPage(const Console& console) {
  if (showing_ != Showing::Page) werase(stdscr);  // clears what lies beyond 80 x 25 too
  const Page& page = console.page(console.shownPage());
  std::array<cchar_t, kScreenCols> line;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols; ++col) line[col] = cellGlyph(page[row][col], pairs_);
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
  if (visible) wmove(stdscr, console.cursorRow() - 1, console.cursorCol() - 1);
  leaveok(stdscr, visible ? FALSE : TRUE);
  int visibility = visible ? 1 : 0;
  if (visibility != cursorVisibility_) {
    curs_set(visibility);
    cursorVisibility_ = visibility;
  }
}

}  // namespace tg
