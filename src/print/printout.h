// What a print command sends to the printer, cut where the keyboard is
// polled: the setup codes and the opening go out at once (the codes through
// Printer::sendCodes, as they take no room on the line), then each piece
// after one poll, so
// Esc stops a printout between two cells (Go) or two lines (Formulas) and
// leaves the current printer line unfinished. The layouts themselves are in
// range_printout.h and formula_listing.h; the device is platform/printer.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "print/print_settings.h"

namespace tg {

inline constexpr const char* kPrinterLineEnd = "\r\n";

struct Printout {
  std::string setup;                // the setup codes: commands, not characters on the line
  std::string opening;              // the title line and the empty line
  std::vector<std::string> pieces;  // poll the keyboard before each

  // Everything in order, as sent when nothing stops it.
  std::string all() const;
};

// The title centred on printer column 40 whatever the line width: spaces up
// to column 40 - floor(length / 2) (columns from 1), the title, CR LF, then
// an empty line. A title too long to centre starts in column 1.
std::string titleLines(std::string_view title);

// Eject-page: a form feed and CR LF.
std::string ejectPageBytes();

// The range's four corners must lie on the sheet (the Range prompt checks
// this); anything else fails with 9 (subscript out of range). A range whose
// first corner lies right of or below its second holds no cells.
void checkPrintRange(const PrintSettings& settings);

}  // namespace tg
