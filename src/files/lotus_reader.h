// Reading a Lotus worksheet (WKS, WK1: BOF versions 0x0404..0x0406) into
// the sheet's texts. Only labels and numeric constants are taken; formulas,
// formats, widths and every other record are skipped by their length.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_service.h"
#include "sheet/sheet.h"

namespace tg {

enum class LotusRead {
  Loaded,
  Refused,  // not a Lotus worksheet of these versions, or cut short
};

// Texts of non-finite numbers, which the sheet shows as labels.
inline const std::string kInfinityText = "INFINITY";
inline const std::string kMinusInfinityText = "-INFINITY";
inline const std::string kNotANumberText = "NAN";

// Writes cellText of the cells within rows 0..maxRow and columns 0..maxCol
// and nothing else. A cell record shorter than its layout fails with 57;
// the texts stored before a refusal or a failure stay.
LotusRead parseLotusWorksheet(std::string_view bytes, Sheet& sheet, int maxRow, int maxCol);
// The file is only read; a missing one is refused like an empty one.
LotusRead readLotusWorksheet(FileService& files, const std::string& fullName, Sheet& sheet, int maxRow,
                             int maxCol);

// The text of a NUMBER: 16 significant digits, or one of the texts above.
std::string lotusNumberText(double value);

}  // namespace tg
