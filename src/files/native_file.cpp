#include "files/native_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <array>
#include <charconv>
#include <system_error>

#include "sheet/number_text.h"
#include "files/sheet_text.h"
#include "sheet/round_half_even.h"
#include "platform/failure.h"

namespace tg {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int kEndMark = -10;
constexpr int kPrintZone = 14;

// Numbers as the file writes them: sign position, digits, one blank.
std::string integerItem(int value) { return integerText(value) + " "; }
std::string realItem(float value) { return numberText(value) + " "; }

bool storedCell(const Sheet& s, int r, int c) {
  return s.cellText[r][c] != kBlankCellText || !s.cellFormula[r][c].empty() ||
         s.cellAttr[r][c] != kDefaultAttr;
}

std::string endLine() {
  std::string first = integerItem(kEndMark);
  first.resize(kPrintZone, ' ');
  return first + "," + integerItem(kEndMark);
}

[[noreturn]] void damaged(const char* what) {
  throw Failure(kFileDiskError, std::string("worksheet file: ") + what);
}

// Lines end at LF, with the CR before it dropped; a last line without a
// line end still counts.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}
  std::string_view next(const char* what) {
    if (rest_.empty()) damaged(what);
    std::size_t lf = rest_.find('\n');
    std::string_view line = rest_.substr(0, lf);
    rest_.remove_prefix(lf == std::string_view::npos ? rest_.size() : lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// One number item: any decimal form with an optional E or D exponent; it
// ends at a blank.
double numberItem(std::string_view item) {
  item = trimBlanks(item);
  item = item.substr(0, item.find_first_of(" \t"));
  if (item.empty()) damaged("number missing");
  std::string text(item);
  for (char& ch : text) {
    if (ch == 'D' || ch == 'd') ch = 'E';
    const bool numeric = (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.' || ch == 'E' || ch == 'e';
    if (!numeric) damaged("not a number");
  }
  // from_chars rounds as strtod does; what it leaves (a leading "+", a
  // value beyond the range of doubles either way) strtod reads as ever.
  double value = 0;
  const char* const textEnd = text.data() + text.size();
  if (const auto [end, error] = std::from_chars(text.data(), textEnd, value); end == textEnd && error == std::errc{})
    return value;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  if (end != textEnd || !std::isfinite(value)) damaged("not a number");
  return value;
}

// The first `count` (at most four) comma-separated number items of a line,
// those before `first` passed over unread (a caller has read them); the
// rest of the line is passed over.
using NumberItems = std::array<double, 4>;
NumberItems numberItems(std::string_view line, std::size_t count, std::size_t first = 0) {
  NumberItems values{};
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      std::size_t comma = line.find(',');
      if (comma == std::string_view::npos) damaged("number missing");
      line.remove_prefix(comma + 1);
    }
    if (i >= first) values.at(i) = numberItem(line.substr(0, line.find(',')));
  }
  return values;
}

// A value brought into lo..hi; only finite values reach here.
std::int16_t within(double value, int lo, int hi) {
  return static_cast<std::int16_t>(
      std::clamp(roundHalfEven(value), static_cast<double>(lo), static_cast<double>(hi)));
}

// The cursor and window from the file, kept inside the sheet and with the
// cursor inside the window, as navigation keeps them.
void placeCursor(SheetView& view, const NumberItems& v) {
  view.cursorRow = within(v[0], 0, kMaxRow);
  view.cursorCol = within(v[1], 0, kMaxCol);
  view.windowLeftCol = within(v[2], 0, kMaxWindowLeft);
  view.windowTopRow = within(v[3], 0, kMaxWindowTop);
  view.windowTopRow = static_cast<std::int16_t>(
      std::clamp<int>(view.windowTopRow, view.cursorRow - (kWindowRows - 1), view.cursorRow));
  view.windowLeftCol = static_cast<std::int16_t>(
      std::clamp<int>(view.windowLeftCol, view.cursorCol - (kWindowCols - 1), view.cursorCol));
}

}  // namespace

std::string formatNativeWorksheet(const Sheet& s, const SheetView& view) {
  std::string out = "THERMOGRID," + realItem(kProgramVersion) + kLineEnd;
  out += integerItem(view.cursorRow) + "," + integerItem(view.cursorCol) + "," + integerItem(view.windowLeftCol) +
         "," + integerItem(view.windowTopRow) + kLineEnd;
  // Most cells share a few attributes: an attribute's text is made anew
  // only where it changes.
  float attr = kDefaultAttr;
  std::string attrLine = realItem(attr) + kLineEnd;
  for (int r = 0; r <= s.usedLastRow; ++r) {
    for (int c = 0; c <= s.usedLastCol; ++c) {
      if (!storedCell(s, r, c)) continue;
      if (s.cellAttr[r][c] != attr) {
        attr = s.cellAttr[r][c];
        attrLine = realItem(attr) + kLineEnd;
      }
      out.append(integerItem(r)).append(",").append(integerItem(c)).append(kLineEnd);
      out.append(lineSafeText(s.cellText[r][c])).append(kLineEnd);
      out.append(lineSafeText(s.cellFormula[r][c])).append(kLineEnd);
      out.append(attrLine);
    }
  }
  return out + endLine() + kLineEnd;
}

std::string formatNativeWorksheet(const Sheet& sheet, const SheetView& view, const SheetSettings& settings) {
  return formatNativeWorksheet(sheet, view) + formatSettingsSection(settings);
}

std::string_view parseNativeWorksheet(std::string_view bytes, Sheet& s, SheetView& view) {
  LineReader lines(bytes);
  lines.next("no header");  // any first line is taken
  placeCursor(view, numberItems(lines.next("no cursor line"), 4));
  for (;;) {
    std::string_view positionLine = lines.next("no end line");
    // Indices are whole numbers as read; the bounds are checked on them.
    const double row = roundHalfEven(numberItems(positionLine, 1)[0]);
    if (row < 0) return lines.rest();
    const double col = roundHalfEven(numberItems(positionLine, 2, 1)[1]);
    if (row > kMaxRow || col < 0 || col > kMaxCol) damaged("cell outside the sheet");
    const int r = static_cast<int>(row);
    const int c = static_cast<int>(col);
    std::string text = lineSafeText(lines.next("cell text missing"));
    std::string formula = lineSafeText(lines.next("cell formula missing"));
    double attr = numberItems(lines.next("cell attribute missing"), 1)[0];
    if (std::fabs(attr) > 32768) damaged("attribute out of range");
    s.text(r, c) = std::move(text);
    s.formula(r, c) = std::move(formula);
    s.attr(r, c) = static_cast<float>(attr);
    s.coverCell(r, c);
  }
}

SettingsRead parseNativeWorksheet(std::string_view bytes, Sheet& sheet, SheetView& view, SheetSettings& settings) {
  return parseSettingsSection(parseNativeWorksheet(bytes, sheet, view), settings);
}

void writeNativeWorksheet(FileService& files, const std::string& fullName, const Sheet& sheet, const SheetView& view,
                          const SheetSettings& settings) {
  files.replaceFile(fullName, formatNativeWorksheet(sheet, view, settings));
}

}  // namespace tg
