// Any bytes as a Lotus worksheet: the reader refuses, fails with a disk
// error or loads, and whatever it loads can be saved in both formats and
// read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/lotus_reader.h"
#include "files/lotus_writer.h"
#include "files/native_file.h"
#include "fuzz/fuzz_checks.h"
#include "platform/failure.h"

namespace {

bool sameText(const std::string& a, const std::string& b) {
  // A blank cell is not stored in the native file and comes back empty.
  auto blank = [](const std::string& t) { return t.empty() || t == tg::kBlankCellText; };
  return a == b || (blank(a) && blank(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As Retrieve reads one: into the emptied sheet, whose used part is then
  // what the file stored (and all that the copies below hold).
  tg::Sheet sheet;
  tg::clearSheet(sheet);
  try {
    tg::parseLotusWorksheet(std::string_view(reinterpret_cast<const char*>(data), size), sheet, tg::kMaxRow,
                            tg::kMaxCol);
  } catch (const tg::Failure& f) {
    if (f.number() != tg::kFileDiskError) std::abort();
  }
  sheet.usedLastRow = tg::kMaxRow;
  sheet.usedLastCol = tg::kMaxCol;
  tg::shrinkUsedExtents(sheet);
  // Beyond the used part every text is ten blanks.
  for (int r = 0; r <= sheet.usedLastRow; ++r)
    for (int c = 0; c <= sheet.usedLastCol; ++c)
      if (tg::fuzz::holdsLineBreakOrNul(sheet.text(r, c))) std::abort();

  tg::Sheet native;
  native.usedLastRow = 9;
  native.usedLastCol = 5;
  tg::SheetView view;
  tg::parseNativeWorksheet(tg::formatNativeWorksheet(sheet, view), native, view);
  for (int r = 0; r <= tg::kMaxRow; ++r)
    for (int c = 0; c <= tg::kMaxCol; ++c)
      if (!sameText(sheet.text(r, c), native.text(r, c))) std::abort();

  tg::Sheet lotus;
  if (tg::parseLotusWorksheet(tg::formatLotusWorksheet(sheet).bytes, lotus, tg::kMaxRow, tg::kMaxCol).refused)
    std::abort();
  return 0;
}
