#include "files/lotus_reader.h"

#include <cmath>

#include "files/lotus_records.h"
#include "sheet/number_text.h"
#include "files/sheet_text.h"
#include "platform/failure.h"

namespace tg {

namespace {

using namespace lotus;

constexpr int kDoubleDigits = 16;

struct Cell {
  int row, col;
};

// A cell record too short for its layout is damage, not a refusal.
Cell cellOf(std::string_view body, std::size_t layout) {
  if (body.size() < layout) throw Failure(kFileDiskError, "Lotus cell record too short");
  return {i16At(body, 3), i16At(body, 1)};
}

}  // namespace

std::string lotusNumberText(double value) {
  if (std::isnan(value)) return kNotANumberText;
  if (std::isinf(value)) return value > 0 ? kInfinityText : kMinusInfinityText;
  return decimalText(value, kDoubleDigits);
}

LotusRead parseLotusWorksheet(std::string_view bytes, Sheet& sheet, int maxRow, int maxCol) {
  auto store = [&](Cell cell, std::string text) {
    if (cell.row >= 0 && cell.row <= maxRow && cell.col >= 0 && cell.col <= maxCol)
      sheet.text(cell.row, cell.col) = std::move(text);
  };
  bool first = true;
  for (;;) {
    // A file that ends before its EOF record is not a whole worksheet.
    if (bytes.size() < 4) return LotusRead::Refused;
    const std::uint16_t opcode = u16At(bytes, 0);
    const std::uint16_t length = u16At(bytes, 2);
    if (bytes.size() - 4 < length) return LotusRead::Refused;
    const std::string_view body = bytes.substr(4, length);
    bytes.remove_prefix(4 + std::size_t{length});

    // Other programs' files with a Lotus extension (Works, later
    // versions) do not begin with a BOF record of these versions.
    if (first && opcode != kBof) return LotusRead::Refused;
    first = false;
    switch (opcode) {
      case kBof:
        if (length < 2 || u16At(body, 0) < kFirstVersion || u16At(body, 0) > kLastVersion)
          return LotusRead::Refused;
        break;
      case kEof:
        return LotusRead::Loaded;
      case kInteger: {
        Cell cell = cellOf(body, kCellHeader + 2);
        store(cell, integerText(i16At(body, kCellHeader)));
        break;
      }
      case kNumber: {
        Cell cell = cellOf(body, kCellHeader + 8);
        store(cell, lotusNumberText(f64At(body, kCellHeader)));
        break;
      }
      case kLabel: {
        // Header, the text with its alignment prefix, the NUL terminator.
        Cell cell = cellOf(body, kCellHeader + 1);
        bool inside = cell.row >= 0 && cell.row <= maxRow && cell.col >= 0 && cell.col <= maxCol;
        if (inside && body.size() < kCellHeader + 2)
          throw Failure(kFileDiskError, "Lotus label without prefix");
        if (inside) store(cell, lineSafeText(body.substr(kCellHeader + 1, body.size() - kCellHeader - 2)));
        break;
      }
      default:
        // BLANK, FORMULA (the cached value is not taken) and everything
        // else: skipped by the length field.
        break;
    }
  }
}

LotusRead readLotusWorksheet(FileService& files, const std::string& fullName, Sheet& sheet, int maxRow,
                             int maxCol) {
  std::string bytes;
  try {
    bytes = files.readFile(fullName);
  } catch (const Failure& f) {
    if (f.number() != kFileNotFound) throw;
    return LotusRead::Refused;
  }
  return parseLotusWorksheet(bytes, sheet, maxRow, maxCol);
}

}  // namespace tg
