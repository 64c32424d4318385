#include "print/formula_listing.h"

#include "sheet/cell_names.h"

namespace tg {

Printout formulaPrintout(const Sheet& sheet, const PrintSettings& s) {
  checkPrintRange(s);
  Printout out;
  out.opening = titleLines(s.printTitle);
  for (int c = s.printFirstCol; c <= s.printLastCol; ++c) {
    for (int r = s.printFirstRow; r <= s.printLastRow; ++r) {
      const std::string& formula = sheet.cellFormula[r][c];
      out.pieces.push_back(referenceText(r, c) + " : " + (formula.empty() ? sheet.cellText[r][c] : formula) +
                           kPrinterLineEnd);
    }
  }
  return out;
}

}  // namespace tg
