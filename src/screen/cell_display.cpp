#include "screen/cell_display.h"

#include <cmath>
#include <cstdio>

#include "sheet/sheet.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

// Right-aligns a fixed-point rendering in the 10-character field, digits
// left of the point grouped by commas when asked. A value too wide for the
// field keeps all its digits (the field only grows).
std::string fixedPattern(double value, int decimals, bool commas) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(value));
  std::string digits = buf;
  std::string fraction;
  if (auto point = digits.find('.'); point != std::string::npos) {
    fraction = digits.substr(point);
    digits.resize(point);
  }
  if (commas) {
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  }
  bool negative = value < 0 && std::string(buf).find_first_not_of("0.") != std::string::npos;
  std::string field = (negative ? "-" : "") + digits + fraction;
  if (field.size() < 10) field.insert(0, 10 - field.size(), ' ');
  return field + " ";
}

bool startsNumeric(const std::string& text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  unsigned char c = static_cast<unsigned char>(text[first]);
  return c >= 43 && c <= 57;
}

}  // namespace

std::string patternComma2(double value) { return fixedPattern(value, 2, true); }
std::string patternComma0(double value) { return fixedPattern(value, 0, true); }
std::string patternFixed3(double value) { return fixedPattern(value, 3, false); }

std::string patternExponent(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3E", std::fabs(value));
  return std::string(value < 0 ? "-" : " ") + buf + " ";
}

std::optional<std::string> numericDisplay(const std::string& text, int format) {
  if (!startsNumeric(text)) return std::nullopt;
  const double v = textValue(text);
  // The range tests compare single-precision numbers, so 0.1 is not above 0.1.
  const float single = static_cast<float>(v);
  switch (format) {
    case kFormatComma0:
      if ((single > 1.0f && single < 1e8f) || (single > -1e7f && single < -1.0f)) return patternComma0(single);
      break;
    case kFormatFixed3:
      if ((single > 0.001f && single < 1e6f) || (single > -1e5f && single < -0.001f)) return patternFixed3(single);
      break;
    case kFormatGeneral:
      if (v != 0 && text.size() > 10) return patternExponent(v);
      return std::nullopt;
    default:
      if ((single > 0.1f && single < 1e6f) || (single > -1e5f && single < -0.1f)) return patternComma2(single);
      break;
  }
  return patternExponent(v);
}

}  // namespace tg
