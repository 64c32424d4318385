#include "files/csv_values.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "files/sheet_text.h"
#include "platform/failure.h"
#include "sheet/number_recognition.h"
#include "sheet/sheet.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

std::string quotedIfNeeded(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  return doubleQuoted(text);
}

}  // namespace

std::string fullDecimal(double value) {
  if (value == 0) return "0";
  // The shortest digits come in the E form, "-d.dddde+xx"; they are laid
  // out again with the point where the exponent puts it.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, e))
    if (c >= '0' && c <= '9') digits.push_back(c);
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
  const int count = static_cast<int>(digits.size());
  std::string text = value < 0 ? "-" : "";
  if (exponent < 0) {
    text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (exponent + 1 >= count) {
    text += digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  } else {
    const std::size_t point = static_cast<std::size_t>(exponent + 1);
    text += digits.substr(0, point) + "." + digits.substr(point);
  }
  return text;
}

std::string csvValue(const std::string& text, float attr) {
  // Most cells of a range are empty: blanks read as no number and show as
  // nothing.
  if (attrFormat(attr) == kFormatHide || text.find_first_not_of(' ') == std::string::npos) return {};
  if (readsAsNumber(text)) {
    const double value = textValue(text);
    // Past even double precision (1E400) a number shows as typed.
    if (std::isfinite(value)) return fullDecimal(value);
  }
  const std::string shown = withoutLabelMark(text);
  return quotedIfNeeded(withoutBlanks(shown));
}

std::string formatCsvValues(const Sheet& sheet, const CellBlock& block) {
  if (block.holdsCells() && !cornersOnSheet(block))
    throw Failure(failures::kSubscriptOutOfRange, "CSV block outside the sheet");
  std::string out;
  for (int r = block.firstRow; r <= block.lastRow; ++r) {
    for (int c = block.firstCol; c <= block.lastCol; ++c) {
      if (c > block.firstCol) out.push_back(',');
      out += csvValue(sheet.cellText[r][c], sheet.cellAttr[r][c]);
    }
    out += kCsvRecordEnd;
  }
  return out;
}

}  // namespace tg
