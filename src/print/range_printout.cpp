#include "print/range_printout.h"

#include <algorithm>

#include "sheet/cell_display.h"
#include "sheet/round_half_even.h"
#include "sheet/sheet.h"

namespace tg {

namespace {

// One printed line: p counts the characters sent, q is where the next
// column starts, limit is the line limit L.
class LineLayout {
 public:
  explicit LineLayout(int limit) : limit_(limit) {}

  // `room`: the characters a label of this cell may take before the next
  // printed cell that holds something.
  std::string cell(const std::string& text, float attr, std::size_t room) {
    std::string out;
    const int q = column_++ * kCellWidth;
    // Covered by an earlier label's run-on, or past the line limit.
    if (q < sent_ || sent_ >= limit_) return out;
    out.append(static_cast<std::size_t>(q - sent_), ' ');
    sent_ = q;
    const int format = attrFormat(attr);
    if (format == kFormatHide) return out;
    if (auto numeric = numericDisplay(text, format)) {
      sent_ += static_cast<int>(numeric->size());
      return out + *numeric;
    }
    const std::string label = padCellText(text).substr(0, room);
    const int length = static_cast<int>(label.size());
    out += label.substr(0, static_cast<std::size_t>(limit_ - sent_));  // cut at the line limit
    sent_ += length;
    return out;
  }

 private:
  int limit_;
  int sent_ = 0;
  int column_ = 0;
};

}  // namespace

PaperFit checkPaperWidth(const PrintSettings& s) {
  PaperFit fit;
  const double w = lineWidthValue(s);
  fit.rangeColumns = s.printLastCol - s.printFirstCol + 1;
  fit.tooWide = kCellWidth * fit.rangeColumns >= w;
  // Only a width the prompt refuses takes the code outside the printable
  // characters; it is kept inside them.
  const double code = roundHalfEven(s.printFirstCol - 1 + w / kCellWidth + 'A');
  fit.namedColumn = static_cast<char>(std::clamp(code, 32.0, 126.0));
  while (fit.fittingColumns < fit.rangeColumns && kCellWidth * (fit.fittingColumns + 1) < w) ++fit.fittingColumns;
  return fit;
}

Printout rangePrintout(const Sheet& sheet, const PrintSettings& s, int columns) {
  checkPrintRange(s);
  Printout out;
  out.setup = setupCodes(s.printSetup);
  out.opening = titleLines(s.printTitle);
  columns = std::min(columns, s.printLastCol - s.printFirstCol + 1);
  const int lastCol = s.printFirstCol + columns - 1;
  for (int r = s.printFirstRow; r <= s.printLastRow; ++r) {
    LineLayout line(kCellWidth * std::max(columns, 0));
    for (int c = s.printFirstCol; c <= lastCol; ++c) {
      const std::string& text = sheet.cellText[r][c];
      const std::size_t room = labelRunOn(sheet, r, c, std::max<std::size_t>(text.size(), 10), lastCol);
      out.pieces.push_back(line.cell(text, sheet.cellAttr[r][c], room));
    }
    if (columns <= 0) out.pieces.emplace_back();
    out.pieces.back() += kPrinterLineEnd;
  }
  return out;
}

}  // namespace tg
