/*
 * Empties the sheet or ends the program once a question on the top two screen lines is answered
 * with Y, and trims the used extent. Both questions find their answer in p.keys after
 * readKeyUpper. The used extent bounds the clearing loops and the trimming scans alike, so it has
 * to cover a cell before either can reach it.
 */
#include "sheet/sheet_commands.h"

#include "input/key_reader.h"
#include "platform/failure.h"
#include "screen/draw.h"

namespace tg {

void clearSheet(Program& p) {
  Sheet& s = p.sheet;
  for (int r = 0; r <= s.usedLastRow; ++r) {
    for (int c = 0; c <= s.usedLastCol; ++c) {
      s.formula(r, c).clear();
      s.text(r, c).clear();
      s.attr(r, c) = kDefaultAttr;
    }
  }
  // Reset only after the loops, which take their bounds from the old extent.
  s.usedLastCol = 5;
  s.usedLastRow = 9;
  p.files.currentFileName.clear();
  s.recalcIndicator.clear();
}

void worksheetClear(Program& p) {
  Console& con = p.console;
  con.setCursorVisible(false);
  con.setColour(14, 0);
  con.writeAt(1, 1, kBlankLine);
  con.writeAt(2, 1, kBlankLine);
  con.writeAt(1, 1, "Do YOU REALLY WANT TO CLEAR?  All data will be lost!!");
  con.writeAt(2, 1, "Y to clear all data, any other key retains data ...");
  errorTone(p);
  readKeyUpper(p);
  if (p.keys.keyText == "Y") {
    showWait(p);
    clearSheet(p);
    p.files.enteredFileName.clear();
  }
  // Runs on either answer, since the question has overwritten the top two lines.
  redrawScreen(p);
}

namespace {
bool cellInUse(const Sheet& s, int r, int c) {
  return !s.cellFormula[r][c].empty() || s.cellText[r][c] != kBlankCellText;
}
}  // namespace

void shrinkUsedExtents(Sheet& s) {
  auto rowInUse = [&](int r) {
    for (int c = 0; c <= s.usedLastCol; ++c)
      if (cellInUse(s, r, c)) return true;
    return false;
  };
  auto colInUse = [&](int c) {
    for (int r = 0; r <= s.usedLastRow; ++r)
      if (cellInUse(s, r, c)) return true;
    return false;
  };
  int lastRow = s.usedLastRow;
  while (lastRow > 0 && !rowInUse(lastRow)) --lastRow;
  // Stored before the columns are scanned, because colInUse reads it and so checks just the
  // remaining rows. Both scans stop at 0, even on an empty sheet.
  s.usedLastRow = static_cast<std::int16_t>(lastRow);
  int lastCol = s.usedLastCol;
  while (lastCol > 0 && !colInUse(lastCol)) --lastCol;
  s.usedLastCol = static_cast<std::int16_t>(lastCol);
}

void confirmExit(Program& p) {
  Console& con = p.console;
  errorTone(p);
  con.setCursorVisible(false);
  con.setColour(14, 4);
  con.writeAt(1, 1, kBlankLine);
  con.writeAt(2, 1, kBlankLine);
  con.writeAt(1, 21, "Are you sure you want to exit, (Y/N) ?");
  readKeyUpper(p);
  if (p.keys.keyCode != 27 && p.keys.keyText == "Y") {
    con.setColour(7, 0);
    con.clearPage();
    throw ProgramExit{0};
  }
}

void showWait(Program& p) {
  p.console.setColour(30, 4);
  p.console.writeAt(1, 74, " WAIT ");
  p.console.setColour(0, 3);
}

}  // namespace tg
