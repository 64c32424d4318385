#include "screen/draw.h"

#include <algorithm>
#include <cmath>

#include "sheet/cell_display.h"
#include "screen/screen_map.h"
#include "sheet/sheet_commands.h"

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

void drawLetters(Program& p) {
  Console& con = p.console;
  con.setColour(15, p.screen.headerBackground);
  con.writeAt(kLetterRow, 1, kBlankLine);
  for (int i = 0; i < kWindowCols; ++i) {
    int col = p.sheet.windowLeftCol + i;
    if (col <= kMaxCol) con.writeAt(kLetterRow, letterColumn(i), std::string(1, columnLetter(col)));
  }
}

std::string rowNumberText(int row) {
  std::string number = std::to_string(row);
  return number.size() < 2 ? " " + number : number;
}

void drawRowNumbersAndHelp(Program& p) {
  Console& con = p.console;
  con.setColour(15, p.screen.headerBackground);
  for (int k = 0; k < kWindowRows; ++k) con.writeAt(kFirstGridRow + k, 1, rowNumberText(p.sheet.windowTopRow + k));
  con.writeAt(24, 1, kKeyHelpShift);
  con.writeAt(25, 1, kKeyHelpPlain);
}

bool firstTenEqual(const std::string& a, const std::string& b) { return a.substr(0, 10) == b.substr(0, 10); }

}  // namespace

void drawCell(Program& p, int row, int col, bool useCurrentColour) {
  Sheet& s = p.sheet;
  Console& con = p.console;
  if (!useCurrentColour) {
    if (!inWindow(s, row, col)) return;
    con.setColour(cellColour(s.attr(row, col)), 0);
  }
  const int y = screenRowOf(s, row);
  const int x = screenColOf(s, col);
  const int format = attrFormat(s.attr(row, col));
  // The cursor cell may be drawn with the flag set while it lies outside the
  // window; such a position is off the screen and draws nothing.
  if (y < 1 || y > kScreenRows || x < 1 || x > kScreenCols) return;
  if (format == kFormatHide) {
    con.writeAt(y, x, std::string(11, ' '));
    return;
  }
  std::string& text = s.text(row, col);
  if (auto numeric = numericDisplay(text, format)) {
    con.writeAt(y, x, *numeric);
    return;
  }
  if (text.size() < 10) text = padCellText(text);
  const int g = gridColumn(s, col) * kCellWidth;
  if (static_cast<int>(text.size()) + g + 3 > 80) {
    con.writeAt(y, x, text.substr(0, static_cast<std::size_t>(std::max(0, 77 - g))));
  } else {
    con.writeAt(y, x, text + " ");
  }
}

void redrawCells(Program& p) {
  Sheet& s = p.sheet;
  for (int k = 0; k < kWindowRows; ++k) {
    for (int i = kWindowCols - 1; i >= 0; --i) {
      int r = s.windowTopRow + k, c = s.windowLeftCol + i;
      std::string& text = s.text(r, c);
      if (text == "0" || text == "        0" || text.empty()) text = kBlankCellText;
      drawCell(p, r, c, false);
    }
  }
  p.console.setColour(3, 0);
  p.console.writeAt(3, 1, kBlankLine);
}

void redrawRows(Program& p) {
  drawRowNumbersAndHelp(p);
  showWait(p);
  redrawCells(p);
}

void redrawWindow(Program& p) {
  drawLetters(p);
  redrawRows(p);
}

void redrawScreen(Program& p) {
  p.console.setColour(7, 0);
  p.console.setCursorVisible(false);
  p.console.clearPage();
  redrawWindow(p);
}

void showStatusLine(Program& p) {
  Sheet& s = p.sheet;
  Console& con = p.console;
  con.setColour(7, 0);
  con.setCursorVisible(false);
  con.writeAt(1, 1, kBlankLine);
  con.writeAt(2, 1, kBlankLine);
  const std::string& formula = s.cursorFormula();
  std::string line = std::string(1, columnLetter(s.cursorCol)) + std::to_string(s.cursorRow) + " : " +
                     (formula.empty() ? s.cursorText() : formula) + kBlankLine;
  line.resize(79);
  con.locate(1, 1);
  con.print(">" + line);
  con.setColour(1, 15);
  markCursorHeaders(p);
}

void markCursorHeaders(Program& p) {
  Sheet& s = p.sheet;
  Console& con = p.console;
  con.writeAt(kLetterRow, screenColOf(s, s.cursorCol), std::string(6, ' ') + columnLetter(s.cursorCol) + "    ");
  con.writeAt(screenRowOf(s, s.cursorRow), 1, rowNumberText(s.cursorRow));
}

void highlightCursorCell(Program& p) {
  Sheet& s = p.sheet;
  Console& con = p.console;
  const int x = screenColOf(s, s.cursorCol);
  const int y = screenRowOf(s, s.cursorRow);
  p.screen.cursorCellColour = attrForeground(con.cellAt(y, x).attr);
  std::string snapshot;
  for (int i = 0; i < kCellWidth; ++i) snapshot.push_back(static_cast<char>(con.cellAt(y, x + i).ch));
  p.screen.cursorCellSnapshot = snapshot;
  con.setColour(0, 3);
  if (firstTenEqual(s.cursorText(), snapshot)) {
    drawCell(p, s.cursorRow, s.cursorCol, true);
  } else {
    con.writeAt(y, x, snapshot);
  }
}

void restoreCursorCell(Program& p) {
  Sheet& s = p.sheet;
  Console& con = p.console;
  con.setColour(7, 0);
  if (firstTenEqual(s.cursorText(), p.screen.cursorCellSnapshot)) {
    drawCell(p, s.cursorRow, s.cursorCol, false);
  } else {
    con.setColour(p.screen.cursorCellColour, 0);
    con.writeAt(screenRowOf(s, s.cursorRow), screenColOf(s, s.cursorCol), p.screen.cursorCellSnapshot);
  }
}

}  // namespace tg
