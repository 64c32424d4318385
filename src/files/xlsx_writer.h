// Writing the sheet as an Excel workbook (".XLSX") for colleagues' office
// programs, through libxlsxwriter (this file alone includes it): one
// worksheet of the used extent, each cell with the value and type it shows
// (shown_cells.h), a number format that shows the screen's digits
// ("#,##0.00", "#,##0", "0.000", "0.000E+00", General), HIDE as a format
// that shows nothing, its colour as its font on the black of the screen,
// and every column 11 characters wide. A formula that Excel computes as the
// sheet does (excel_formulas.h) goes in as an Excel formula with its current
// value; every other one as its value, with the formula in the cell's
// comment. Nothing is read back: the workbook is for other programs.
#pragma once

#include <string>

#include "files/file_bytes.h"
#include "platform/file_service.h"
#include "sheet/sheet.h"

namespace tg {

// The longest text an Excel cell or comment holds, in UTF-8 bytes as the
// library counts them; a longer label is cut.
constexpr std::size_t kXlsxTextMax = 32767;

// The workbook for rows 0..usedLastRow, columns 0..usedLastCol. The library
// writes a file, so the bytes are made in a temporary directory of the
// host's (TMPDIR), which is removed again; its failures fail with 57.
FileBytes formatXlsxWorkbook(const Sheet& sheet);

// Save's write, through the file service's replacement of the whole file.
// Returns the number of labels cut.
int writeXlsxWorkbook(FileService& files, const std::string& fullName, const Sheet& sheet);

}  // namespace tg
