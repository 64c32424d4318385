#include "platform/terminal/terminal_screen.h"

#include <curses.h>

#include <array>
#include <string>
#include <vector>

#include "platform/terminal_colours.h"
#include "platform/terminal_size.h"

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

cchar_t cellGlyph(const TerminalGlyphs& glyphs, ScreenCell cell, int colours) {
  TerminalColour colour = terminalColour(cell.attr, colours);
  attr_t attrs = A_NORMAL;
  if (colour.bold) attrs |= A_BOLD;
  if (colour.blink) attrs |= A_BLINK;
  short pair = colour.pair < COLOR_PAIRS ? static_cast<short>(colour.pair) : 0;  // too few pairs
  return glyphs.glyph(cell.ch, attrs, pair);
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

bool TerminalScreen::tooSmall() const { return tooSmallForPage(COLS, LINES); }

void TerminalScreen::present(const Console& console, bool force, bool exitQuestionOpen) {
  if (force) clearok(curscr, TRUE);
  const int firstRow = firstShownRow(LINES, console);
  if (tooSmall()) {
    // Drawn anew each time: the question it may show lives on the page.
    showEnlargeRequest(console, exitQuestionOpen);
  } else if (force || showing_ != Showing::Page || firstRow != paintedFirstRow_) {
    paintPage(console, firstRow, true);
  } else if (console.generation() != paintedGeneration_) {
    paintPage(console, firstRow, false);
  }
  placeCursor(console, firstRow);
  wnoutrefresh(stdscr);
  doupdate();
}

// Page rows firstRow.. on terminal rows 0.., as many as the terminal has:
// every cell, or (`whole` false) the runs of cells that differ from
// painted_.
void TerminalScreen::paintPage(const Console& console, int firstRow, bool whole) {
  if (showing_ != Showing::Page) werase(stdscr);  // clears what lies beyond 80 x 25 too
  const Page& page = console.page(console.shownPage());
  std::array<cchar_t, kScreenCols> line;
  for (int row = firstRow; row <= kScreenRows && row - firstRow < LINES; ++row) {
    const auto& cells = page[row - 1];
    auto& before = painted_[row - 1];
    if (!whole && cells == before) continue;
    for (int col = 0; col < kScreenCols;) {
      if (!whole && cells[col] == before[col]) {
        ++col;
        continue;
      }
      const int start = col;
      while (col < kScreenCols && (whole || cells[col] != before[col])) {
        line[col - start] = cellGlyph(glyphs_, cells[col], colours_);
        ++col;
      }
      mvwadd_wchnstr(stdscr, row - firstRow, start, line.data(), col - start);
    }
    before = cells;
  }
  showing_ = Showing::Page;
  paintedGeneration_ = console.generation();
  paintedFirstRow_ = firstRow;
}

void TerminalScreen::showEnlargeRequest(const Console& console, bool exitQuestionOpen) {
  werase(stdscr);
  const std::vector<std::string> lines = enlargeRequest(COLS, LINES, console, exitQuestionOpen);
  std::vector<cchar_t> text;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    text.clear();
    for (char c : lines[row]) text.push_back(glyphs_.glyph(static_cast<std::uint8_t>(c), A_NORMAL, 0));
    mvwadd_wchnstr(stdscr, static_cast<int>(row), 0, text.data(), static_cast<int>(text.size()));
  }
  showing_ = Showing::EnlargeRequest;
}

// The text cursor shows only where the console puts it on the page being
// shown; elsewhere curses may leave the terminal's cursor wherever it is.
void TerminalScreen::placeCursor(const Console& console, int firstRow) {
  const int row = console.cursorRow() - firstRow;
  bool visible = showing_ == Showing::Page && console.cursorVisible() &&
                 console.activePage() == console.shownPage() && row >= 0 && row < LINES;
  if (visible) wmove(stdscr, row, console.cursorCol() - 1);
  leaveok(stdscr, visible ? FALSE : TRUE);
  int visibility = visible ? 1 : 0;
  if (visibility != cursorVisibility_) {
    curs_set(visibility);
    cursorVisibility_ = visibility;
  }
}

}  // namespace tg
