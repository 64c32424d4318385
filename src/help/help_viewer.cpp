// The help viewer: HELP.DOC shown on display page 1 in a scrolling region
// of rows 1..24, with the key line on row 25. The file and page 1 keep
// their state between visits (help_state.h); finding and reading the file
// is help_file.cpp.
#include "help/help_viewer.h"

#include <string>

#include "help/help_file.h"
#include "input/key_reader.h"
#include "input/main_loop.h"
#include "platform/failure.h"
#include "platform/key.h"

namespace tg {

namespace {

constexpr int kSheetPage = 0, kHelpPage = 1;
constexpr int kPageLength = 23;
constexpr int kScrollBottom = 24, kKeyLineRow = 25;
constexpr char kDownArrow = 25;  // code page 437

void drawKeyLine(Console& con) {
  con.setColour(7, 1);
  con.writeAt(kKeyLineRow, 1,
              std::string("  PgDn or ") + kDownArrow +
                  " (continue), PgUp (previous page), Home (start over), Esc (exit)  ");
  con.setColour(15, 1);
}

// Page 1 blank in the text colours, with its key line and scrolling region.
void freshPage(Console& con) {
  con.setColour(15, 1);
  con.resetPrintRegion();
  con.clearPage();
  drawKeyLine(con);
  con.setPrintRegion(1, kScrollBottom);
}

// Each line read scrolls in at the bottom, until helpShowUpTo is reached.
void showLines(Program& p) {
  HelpState& h = p.help;
  while (!helpFileAtEnd(h) && h.helpLinesShown < h.helpShowUpTo) {
    p.console.print(readHelpLine(h));
    p.console.newLine();
    ++h.helpLinesShown;
  }
}

void openAt(Program& p, int linesToSkip, int showUpTo) {
  HelpState& h = p.help;
  openHelpFile(h);
  h.helpOpen = true;
  for (int i = 0; i < linesToSkip && !helpFileAtEnd(h); ++i) readHelpLine(h);
  h.helpLinesShown = linesToSkip;
  h.helpShowUpTo = showUpTo;
  showLines(p);
}

void showFirstPage(Program& p) { openAt(p, 0, kPageLength); }

void closeAndClear(Program& p) {
  p.help.file.close();
  p.help.helpOpen = false;
  freshPage(p.console);
}

// PgUp: the page before the one just shown, read again from the start.
void previousPage(Program& p) {
  const int end = p.help.helpLinesShown - kPageLength;
  closeAndClear(p);
  const int skip = end - kPageLength;
  if (end <= kPageLength || skip < 1) {
    showFirstPage(p);
  } else {
    openAt(p, skip, end);
  }
}

void moreLines(Program& p, int count) {
  if (helpFileAtEnd(p.help)) {
    p.console.locate(kScrollBottom, 30);
    p.console.print("End of file.");
    return;
  }
  p.help.helpShowUpTo += count;
  showLines(p);
}

// Returns on Esc. Extended keys count by their scan code, so the capitals
// P, Q, I and G act as Down, PgDn, PgUp and Home.
void keyLoop(Program& p) {
  for (;;) {
    switch (waitForKey(p).code) {
      case ascii::Esc:
        return;
      case scan::Down:
        moreLines(p, 1);
        break;
      case scan::PgDn:
        moreLines(p, kPageLength);
        break;
      case scan::Home:
        closeAndClear(p);
        showFirstPage(p);
        break;
      case scan::PgUp:
        previousPage(p);
        break;
      default:
        p.console.print("Please press appropriate key.");
        p.console.newLine();
        break;
    }
  }
}

void showSheetPage(Console& con) {
  con.setActivePage(kSheetPage);
  con.setShownPage(kSheetPage);
}

}  // namespace

// Every caller (sheet, menus, line editor) gets a missing help file reported
// on row 3 and carries on: from a prompt nothing typed so far is lost. The
// caller's colours come back as they were.
void helpViewer(Program& p) {
  Console& con = p.console;
  HelpState& h = p.help;
  const int foreground = con.foreground(), background = con.background();
  con.setActivePage(kHelpPage);
  con.setShownPage(kHelpPage);
  con.setCursorVisible(false);
  try {
    if (h.helpOpen) {
      con.setColour(15, 1);
      con.setPrintRegion(1, kScrollBottom);
      con.locate(h.helpCursorRow, h.helpCursorCol);
    } else {
      freshPage(con);
      showFirstPage(p);
    }
    keyLoop(p);
    h.helpCursorRow = static_cast<std::int16_t>(con.cursorRow());
    h.helpCursorCol = static_cast<std::int16_t>(con.cursorCol());
    con.resetPrintRegion();
    showSheetPage(con);
  } catch (const Failure&) {
    h.file.close();
    h.helpOpen = false;
    con.resetPrintRegion();
    helpFailureHandler(p);
  }
  con.setColour(foreground, background);
}

void helpFailureHandler(Program& p) {
  Console& con = p.console;
  showSheetPage(con);
  con.setCursorVisible(false);
  con.setColour(14, 4);
  con.writeAt(3, 1, " Help file not found on " + p.files.currentDrive + p.files.currentPath);
}

void helpFromSheet(Program& p) {
  helpViewer(p);
  // The next turn of the main loop takes the cursor cell's snapshot anew
  // from the screen, so the cell must not be left highlighted.
  restoreCursorHighlight(p);
}

}  // namespace tg
