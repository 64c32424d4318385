// Writing the sheet as a Lotus worksheet (BOF version 0x0404 for every
// Lotus name) that shows what the screen shows: each column that gets a
// cell one COLW1 record, all of them after BOF and before any cell (the
// order of worksheet files, which every reader takes), then each non-blank
// cell as a NUMBER in the format that shows the screen's digits, or as a
// LABEL, right-aligned when the screen right-aligns it; a HIDE cell hidden.
// Only what cells show is exported: a formula cell goes out as its shown
// value, colours not at all.
#pragma once

#include <string>

#include "files/file_bytes.h"
#include "platform/file_service.h"
#include "sheet/sheet.h"

namespace tg {

// The longest label a worksheet holds; a longer one is cut.
constexpr std::size_t kLotusLabelMax = 240;

// The file for rows 0..usedLastRow, columns 0..usedLastCol.
FileBytes formatLotusWorksheet(const Sheet& sheet);

// After a Lotus save the sheet holds each label shorter than ten padded to
// ten, as the screen holds them: a label read from a Lotus file then shows,
// prints and saves alike.
void padLabelsWrittenToLotus(Sheet& sheet);

// Save's write: the file, then the sheet's labels padded. Returns the
// number of labels cut.
int writeLotusWorksheet(FileService& files, const std::string& fullName, Sheet& sheet);

}  // namespace tg
