// Any bytes as a print file read at any cell: the reader never fails, keeps
// to the sheet, writes no formula, attribute or line end into a cell, and
// what it stored saves and reads back to texts that show the same (a
// number loses the blanks before it); from then on texts and bytes stay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/print_file.h"
#include "fuzz/read_cells.h"

namespace {

tg::Sheet clearedSheet() {
  tg::Sheet s;
  s.usedLastRow = 9;
  s.usedLastCol = 5;
  for (auto& row : s.cellText) row.fill(tg::kBlankCellText);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the cursor cell.
  const int row = data[0] % (tg::kMaxRow + 1);
  const int col = data[1] % (tg::kMaxCol + 1);
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  tg::Sheet sheet = clearedSheet();
  const tg::PrintFileRead read = tg::parsePrintFile(bytes, sheet, row, col);
  if (read.droppedLines < 0 || read.droppedFields < 0) std::abort();
  if (sheet.usedLastRow > tg::kMaxRow || sheet.usedLastCol > tg::kMaxCol) std::abort();
  for (int r = 0; r <= tg::kMaxRow; ++r) {
    for (int c = 0; c <= tg::kMaxCol; ++c) {
      const std::string& text = sheet.text(r, c);
      if (!tg::fuzz::heldAsText(sheet, r, c)) std::abort();
      const bool stored = text != tg::kBlankCellText;
      if (stored && (r < row || c < col || r > sheet.usedLastRow || c > sheet.usedLastCol)) std::abort();
    }
  }

  const std::string file = tg::formatPrintFile(sheet);
  tg::Sheet again = clearedSheet();
  const tg::PrintFileRead reread = tg::parsePrintFile(file, again, 0, 0);
  if (reread.droppedLines != 0 || reread.droppedFields != 0) std::abort();
  for (int r = 0; r <= sheet.usedLastRow; ++r)
    for (int c = 0; c <= sheet.usedLastCol; ++c)
      if (tg::padCellText(again.text(r, c)) != tg::padCellText(sheet.text(r, c))) std::abort();

  again.usedLastRow = sheet.usedLastRow;
  again.usedLastCol = sheet.usedLastCol;
  const std::string second = tg::formatPrintFile(again);
  tg::Sheet third = clearedSheet();
  tg::parsePrintFile(second, third, 0, 0);
  if (third.cellText != again.cellText) std::abort();
  third.usedLastRow = again.usedLastRow;
  third.usedLastCol = again.usedLastCol;
  if (tg::formatPrintFile(third) != second) std::abort();
  return 0;
}
