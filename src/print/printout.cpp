#include "print/printout.h"

#include "platform/failure.h"
#include "sheet/sheet.h"

namespace tg {

namespace {

constexpr std::size_t kTitleCentre = 40;

}  // namespace

std::string Printout::all() const {
  std::string out = setup + opening;
  for (const std::string& piece : pieces) out += piece;
  return out;
}

std::string titleLines(std::string_view title) {
  const std::size_t half = title.size() / 2;
  const std::size_t spaces = half < kTitleCentre ? kTitleCentre - 1 - half : 0;
  return std::string(spaces, ' ') + std::string(title) + kPrinterLineEnd + kPrinterLineEnd;
}

std::string ejectPageBytes() { return std::string("\f") + kPrinterLineEnd; }

void checkPrintRange(const PrintSettings& s) {
  if (!onSheet(s.printFirstRow, s.printFirstCol) || !onSheet(s.printLastRow, s.printLastCol))
    throw Failure(failures::kSubscriptOutOfRange, "print range outside the sheet");
}

}  // namespace tg
