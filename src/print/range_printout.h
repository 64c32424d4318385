// Go: the paper-width check and the layout of the print range. Every sheet
// column takes 11 characters of the printed line; a cell prints as the
// screen shows it (numericDisplay, the screen's own routine), a label runs
// on over the columns after it, a HIDE cell leaves its slot blank.
#pragma once

#include "print/printout.h"
#include "sheet/sheet.h"

namespace tg {

struct PaperFit {
  int rangeColumns = 0;    // n = printLastCol - printFirstCol + 1
  bool tooWide = false;    // 11 n >= w: ask before printing
  char namedColumn = 'A';  // the column the question names as the last to fit
  int fittingColumns = 0;  // the whole columns with 11 k < w, printed after "Y"
};

PaperFit checkPaperWidth(const PrintSettings& settings);

// The setup codes, the title as the opening, then one piece per cell of
// the first `columns` columns of the range, row by row; a row's last piece
// ends with CR LF. Lines are limited to 11 x columns characters. Pass
// rangeColumns, or fittingColumns after "Y" at the question.
Printout rangePrintout(const Sheet& sheet, const PrintSettings& settings, int columns);

}  // namespace tg
