// Writing the sheet as a Lotus worksheet (BOF version 0x0404 for every
// Lotus name): each column that gets a cell one COLW1 record, all of them
// after BOF and before any cell (the order of worksheet files, which every
// reader takes), then each non-blank cell text as a NUMBER when its whole
// text is a number, otherwise a LABEL. Only texts are exported: a formula
// cell goes out as its shown value, colours not at all.
#pragma once

#include <string>

#include "platform/file_service.h"
#include "sheet/sheet.h"

namespace tg {

// The file for rows 0..usedLastRow, columns 0..usedLastCol; short label
// texts are padded to ten characters in the sheet, as the screen holds them.
std::string formatLotusWorksheet(Sheet& sheet);
void writeLotusWorksheet(FileService& files, const std::string& fullName, Sheet& sheet);

}  // namespace tg
