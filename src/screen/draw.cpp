#include "screen/draw.h"

#include <algorithm>
#include <cmath>

#include "sheet/cell_display.h"
#include "screen/screen_map.h"
#include "ui/colours.h"

namespace tg {

namespace {

constexpr const char* kKeyHelpShift =
    "SHIFT &  F2-InsRow  F3-DelRow  F4-InsCol  F5-DelCol  F8-Color  F9-Fmt  F10-Exit ";
constexpr const char* kKeyHelpPlain =
    "F1-help   Arrows-MoveCursor       F2-Edit       F9-Calc  /-Menu   Del-erase cell";

// A cell's colour from its attribute. Attributes from files can hold any
// fraction; colours outside 0..31 are shown as their value modulo 32 rather
// than failing every redraw.
int cellColour(float attr) {
  int colour = attrColour(attr);
  if (colour < 0) return 7;
  return colour % 32;
}

void drawLetters(Ui& ui) {
  Console& con = ui.console;
  con.setColour(colours::kHeaderText, ui.screen.headerBackground);
  con.writeAt(kLetterRow, 1, kBlankLine);
  for (int i = 0; i < kWindowCols; ++i) {
    int col = ui.view.windowLeftCol + i;
    if (col <= kMaxCol) con.writeAt(kLetterRow, letterColumn(i), std::string(1, columnLetter(col)));
  }
}

std::string rowNumberText(int row) {
  std::string number = std::to_string(row);
  return number.size() < 2 ? " " + number : number;
}

void drawRowNumbersAndHelp(Ui& ui) {
  Console& con = ui.console;
  con.setColour(colours::kHeaderText, ui.screen.headerBackground);
  for (int k = 0; k < kWindowRows; ++k) con.writeAt(kFirstGridRow + k, 1, rowNumberText(ui.view.windowTopRow + k));
  con.writeAt(24, 1, kKeyHelpShift);
  con.writeAt(25, 1, kKeyHelpPlain);
  con.markKeyReminderRow();
}

bool firstTenEqual(const std::string& a, const std::string& b) { return a.substr(0, 10) == b.substr(0, 10); }

// The cursor cell as the screen shows it unhighlighted (a label running on
// from the left included), to be put back when the cursor leaves.
void takeCursorCellSnapshot(Ui& ui) {
  const SheetView& v = ui.view;
  const Console& con = ui.console;
  const int x = screenColOf(v, v.cursorCol);
  const int y = screenRowOf(v, v.cursorRow);
  ui.screen.cursorCellColour = attrForeground(con.cellAt(y, x).attr);
  std::string snapshot;
  for (int i = 0; i < kCellWidth; ++i) snapshot.push_back(static_cast<char>(con.cellAt(y, x + i).ch));
  ui.screen.cursorCellSnapshot = snapshot;
}

void markCursorHeaders(Ui& ui) {
  const SheetView& v = ui.view;
  Console& con = ui.console;
  con.writeAt(kLetterRow, screenColOf(v, v.cursorCol), std::string(6, ' ') + columnLetter(v.cursorCol) + "    ");
  con.writeAt(screenRowOf(v, v.cursorRow), 1, rowNumberText(v.cursorRow));
}

// numericDisplay of the cell's text, from the window's memo when the cell
// lies in the window and its position there holds the same text and format.
std::optional<std::string> numberShown(Ui& ui, int row, int col, const std::string& text, int format) {
  const SheetView& v = ui.view;
  if (!inWindow(v, row, col)) return numericDisplay(text, format);
  DrawnNumber& drawn =
      ui.screen.drawnNumbers[static_cast<std::size_t>((row - v.windowTopRow) * kWindowCols + gridColumn(v, col))];
  if (drawn.format != format || drawn.text != text) {
    drawn.text = text;
    drawn.format = format;
    drawn.shown = numericDisplay(text, format);
  }
  return drawn.shown;
}

void restoreCursorCell(Ui& ui) {
  const SheetView& v = ui.view;
  Console& con = ui.console;
  con.setColour(colours::kPlain);
  if (firstTenEqual(ui.cursorText(), ui.screen.cursorCellSnapshot)) {
    drawCell(ui, v.cursorRow, v.cursorCol, false);
  } else {
    con.setColour(ui.screen.cursorCellColour, colours::kSheetBackground);
    con.writeAt(screenRowOf(v, v.cursorRow), screenColOf(v, v.cursorCol), ui.screen.cursorCellSnapshot);
  }
}

}  // namespace

void drawCell(Ui& ui, int row, int col, bool useCurrentColour) {
  Sheet& s = ui.sheet;
  const SheetView& v = ui.view;
  Console& con = ui.console;
  if (!useCurrentColour) {
    if (!inWindow(v, row, col)) return;
    con.setColour(cellColour(s.attr(row, col)), colours::kSheetBackground);
  }
  const int y = screenRowOf(v, row);
  const int x = screenColOf(v, col);
  const int format = attrFormat(s.attr(row, col));
  // The cursor cell may be drawn with the flag set while it lies outside the
  // window; such a position is off the screen and draws nothing.
  if (y < 1 || y > kScreenRows || x < 1 || x > kScreenCols) return;
  if (format == kFormatHide) {
    con.writeAt(y, x, std::string(11, ' '));
    return;
  }
  std::string& text = s.text(row, col);
  if (const std::optional<std::string> numeric = numberShown(ui, row, col, text, format)) {
    con.writeAt(y, x, *numeric);
    return;
  }
  padShownLabel(text);
  const int g = gridColumn(v, col) * kCellWidth;
  const std::size_t shown = labelRunOn(s, row, col, text.size(), kMaxCol);
  if (static_cast<int>(shown) + g + 3 > 80) {
    con.writeAt(y, x, text.substr(0, static_cast<std::size_t>(std::max(0, 77 - g))));
  } else {
    con.writeAt(y, x, text.substr(0, shown) + " ");
  }
}

void redrawRowCells(Ui& ui, int row) {
  for (int i = kWindowCols - 1; i >= 0; --i) drawCell(ui, row, ui.view.windowLeftCol + i, false);
}

void redrawCells(Ui& ui) {
  const SheetView& v = ui.view;
  for (int k = 0; k < kWindowRows; ++k) {
    for (int i = kWindowCols - 1; i >= 0; --i) {
      int r = v.windowTopRow + k, c = v.windowLeftCol + i;
      blankZeroOrEmptyText(ui.sheet.text(r, c));
      drawCell(ui, r, c, false);
    }
  }
  // A redraw under a menu (a Retrieve that failed, for one) may change the
  // cursor cell; leaving the menus puts back what the screen shows now.
  if (inWindow(v, v.cursorRow, v.cursorCol)) takeCursorCellSnapshot(ui);
  ui.console.setColour(colours::kRedrawnRow3);
  ui.console.writeAt(3, 1, kBlankLine);
}

void redrawRows(Ui& ui) {
  drawRowNumbersAndHelp(ui);
  showWait(ui.console);
  redrawCells(ui);
}

void redrawWindow(Ui& ui) {
  drawLetters(ui);
  redrawRows(ui);
}

void redrawScreen(Ui& ui) {
  ui.console.setColour(colours::kPlain);
  ui.console.setCursorVisible(false);
  ui.console.clearPage();
  redrawWindow(ui);
}

void showStatusLine(Ui& ui) {
  const SheetView& v = ui.view;
  Console& con = ui.console;
  con.setColour(colours::kPlain);
  con.setCursorVisible(false);
  con.writeAt(1, 1, kBlankLine);
  con.writeAt(2, 1, kBlankLine);
  const std::string& formula = ui.cursorFormula();
  std::string line = std::string(1, columnLetter(v.cursorCol)) + std::to_string(v.cursorRow) + " : " +
                     (formula.empty() ? ui.cursorText() : formula) + kBlankLine;
  line.resize(79);
  con.locate(1, 1);
  con.print(">" + line);
  con.setColour(colours::kCursorHeaders);
  markCursorHeaders(ui);
}

void highlightCursorCell(Ui& ui) {
  const SheetView& v = ui.view;
  Console& con = ui.console;
  const int x = screenColOf(v, v.cursorCol);
  const int y = screenRowOf(v, v.cursorRow);
  takeCursorCellSnapshot(ui);
  const std::string& snapshot = ui.screen.cursorCellSnapshot;
  con.setColour(colours::kCursorCell);
  if (firstTenEqual(ui.cursorText(), snapshot)) {
    drawCell(ui, v.cursorRow, v.cursorCol, true);
  } else {
    con.writeAt(y, x, snapshot);
  }
}

void restoreCursorHighlight(Ui& ui) {
  ui.console.setColour(colours::kHeaderText, ui.screen.headerBackground);
  markCursorHeaders(ui);
  restoreCursorCell(ui);
}

void blankRow(Console& con, int row) {
  con.setColour(colours::kPlain);
  con.writeAt(row, 1, kBlankLine);
}

void showWait(Console& console) {
  console.setColour(colours::kBusy);
  console.writeAt(1, 74, " WAIT ");
  console.setColour(colours::kCursorCell);
}

}  // namespace tg
