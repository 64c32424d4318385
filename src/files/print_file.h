// The print file (".PRN"): one CR LF line per sheet row, one field per
// column, each followed by a comma, and a last line holding Ctrl-Z:
//           12,"     Total",,
//   ^Z
// A blank cell is an empty field, a text reading as a non-zero number is
// written as stored, anything else in double quotes (a quote inside doubled).
// A number that would not read back whole bare ("12 apples", "1,234") is
// quoted too. Only cellText is written and read. Formatting and parsing are
// pure; the File and Print menus move the bytes through the file service.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_service.h"
#include "sheet/sheet.h"

namespace tg {

// Rows 0..usedLastRow, columns 0..usedLastCol.
std::string formatPrintFile(const Sheet& sheet);

// What did not fit on the sheet: lines below row 75 and fields right of
// column Y that held something. The caller reports them after the read.
struct PrintFileRead {
  int droppedLines = 0;
  int droppedFields = 0;
};

// Stores the fields of each line from (row, col) on: commas and blanks end
// fields; double quotes hold blanks and commas ("" inside quotes is one "),
// and after the closing quote the field ends at the next comma. A line
// feed or carriage return (or both) always ends the field and the line,
// also inside quotes; a line of Ctrl-Z alone ends the file. Texts are
// stored as they stand, without padding (the screen right-aligns a short
// one); a NUL in a text becomes a blank. Empty fields store nothing. The
// used extent follows the target cell after every character of a line,
// commas included, up to row 75 and column Y.
PrintFileRead parsePrintFile(std::string_view bytes, Sheet& sheet, int row, int col);

// The save replaces the file in one step, so a failed write keeps the old one.
void writePrintFile(FileService& files, const std::string& fullName, const Sheet& sheet);

}  // namespace tg
