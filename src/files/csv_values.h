// A block of cells as comma-separated values (RFC 4180) for spreadsheets
// and scripts: one record per sheet row, each ended by CR LF, one field per
// column. A cell whose text reads as a number (a formula's result, a typed
// number) gives the number in full, whatever its format shows, in plain
// decimals (fullDecimal). Any other text is a label and gives its text
// without the blanks around it (and without the label mark of a label read
// from a file); a blank or HIDE cell, an empty field. A field
// holding a comma, a double quote, CR or LF is put in double quotes, a
// quote inside doubled. The bytes are the sheet's own (code page 437); the
// caller converts them for the host. Pure; the print file (print_file.h)
// is the program's own comma format, kept apart.
#pragma once

#include <string>
#include <string_view>

#include "sheet/cell_names.h"
#include "sheet/sheet.h"

namespace tg {

inline constexpr std::string_view kCsvRecordEnd = "\r\n";

// A block with a corner off the sheet fails with 9 (subscript out of
// range); one that holds no cells gives nothing.
std::string formatCsvValues(const Sheet& sheet, const CellBlock& block);

// The field of one cell.
std::string csvValue(const std::string& text, float attr);

// The shortest digits that read back as the same value, in decimals
// without an exponent (0.5, -0.25, 12345680, 100000, 0.00000001), so that
// the text reads back as that number wherever a number is read: --set,
// typing on the sheet (where a negative number is a formula, and formulas
// know no exponent), and other programs. -0 is written as 0.
std::string fullDecimal(double value);

}  // namespace tg
