#include "sheet/cell_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sheet/decimal_rounding.h"
#include "sheet/number_recognition.h"
#include "sheet/sheet.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

// Right-aligns a fixed-point rendering in the 10-character field, digits
// left of the point grouped by commas when asked. A value too wide for the
// field keeps all its digits (the field only grows).
std::string fixedPattern(double value, int decimals, bool commas) {
  std::string digits = roundToDecimals(std::fabs(value), decimals);
  const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits = std::string(places + 1 - digits.size(), '0') + digits;
  std::string fraction;
  if (places > 0) {
    fraction = "." + digits.substr(digits.size() - places);
    digits.resize(digits.size() - places);
  }
  if (commas) {
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  }
  std::string field = (negative ? "-" : "") + digits + fraction;
  if (field.size() < 10) field = std::string(10 - field.size(), ' ') + field;
  return field + " ";
}

}  // namespace

std::string patternComma2(double value) { return fixedPattern(value, 2, true); }
std::string patternComma0(double value) { return fixedPattern(value, 0, true); }
std::string patternFixed3(double value) { return fixedPattern(value, 3, false); }

// One digit, three decimals and the exponent. Doubles reach three
// exponent digits (1E-310, 1E100); the trailing blank then gives way, so the
// cell keeps to its 11 columns and leaves its right-hand neighbour alone.
std::string patternExponent(double value) {
  const RoundedDigits r = roundToSignificant(std::fabs(value), 4);
  const std::string_view d = r.digits();
  std::string shown(1, value < 0 ? '-' : ' ');
  shown.append(d.substr(0, 1)).append(".").append(d.substr(1)).append("E").append(r.leadExponent < 0 ? "-" : "+");
  const std::string exponent = std::to_string(std::abs(r.leadExponent));
  shown += (exponent.size() < 2 ? "0" : "") + exponent + " ";
  return shown.substr(0, 11);
}

std::size_t labelRunOn(const Sheet& s, int row, int col, std::size_t length, int lastCol) {
  auto holdsSomething = [&](int c) {
    return !s.cellFormula[row][c].empty() || s.cellText[row][c].find_first_not_of(' ') != std::string::npos;
  };
  std::size_t room = kCellWidth - 1;
  for (int c = col + 1; room < length && !(c <= lastCol && holdsSomething(c)); ++c) room += kCellWidth;
  return std::min(room, length);
}

std::optional<NumericForm> numericForm(const std::string& text, int format) {
  if (!startsLikeNumber(text)) return std::nullopt;
  const double v = textValue(text);
  // A number beyond even double precision (1E400) has no pattern form; the
  // cell shows its text as typed.
  if (!std::isfinite(v)) return std::nullopt;
  // Formats 1 and 3 show the double the text reads as; format 2 rounds it
  // to single precision first. The bounds are strict, so 0.1 is not above
  // 0.1.
  switch (format) {
    case kFormatComma0: {
      const float single = static_cast<float>(v);
      if ((single > 1.0f && single < 1e8f) || (single > -1e7f && single < -1.0f))
        return NumericForm{NumberPattern::Comma0, single};
      break;
    }
    case kFormatFixed3:
      if ((v > 0.001 && v < 1e6) || (v > -1e5 && v < -0.001)) return NumericForm{NumberPattern::Fixed3, v};
      break;
    case kFormatGeneral:
      if (v != 0 && text.size() > 10) return NumericForm{NumberPattern::Exponent, v};
      return std::nullopt;
    default:
      if ((v > 0.1 && v < 1e6) || (v > -1e5 && v < -0.1)) return NumericForm{NumberPattern::Comma2, v};
      break;
  }
  return NumericForm{NumberPattern::Exponent, v};
}

std::optional<std::string> numericDisplay(const std::string& text, int format) {
  const auto form = numericForm(text, format);
  if (!form) return std::nullopt;
  switch (form->pattern) {
    case NumberPattern::Comma2:
      return patternComma2(form->value);
    case NumberPattern::Comma0:
      return patternComma0(form->value);
    case NumberPattern::Fixed3:
      return patternFixed3(form->value);
    case NumberPattern::Exponent:
      break;
  }
  return patternExponent(form->value);
}

void padShownLabel(std::string& text) {
  if (text.size() < 10) text = padCellText(text);
}

void blankZeroOrEmptyText(std::string& text) {
  if (text == "0" || text == "        0" || text.empty()) text = kBlankCellText;
}

bool sameOnceDrawn(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::string drawnA = a, drawnB = b;
  for (std::string* text : {&drawnA, &drawnB}) {
    blankZeroOrEmptyText(*text);
    padShownLabel(*text);
  }
  return drawnA == drawnB;
}

}  // namespace tg
