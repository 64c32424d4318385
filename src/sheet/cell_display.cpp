#include "sheet/cell_display.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sheet/sheet.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

// Right-aligns a fixed-point rendering in the 10-character field, digits
// left of the point grouped by commas when asked. A value too wide for the
// field keeps all its digits (the field only grows). Halves round away from
// zero (2.5 shows as 3), as the text form of numbers does; printf would round
// them to even. For single-precision values the scaling is exact.
std::string fixedPattern(double value, int decimals, bool commas) {
  static constexpr double kScale[] = {1, 10, 100, 1000};
  const double scaled = std::round(std::fabs(value) * kScale[decimals]);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", scaled);
  std::string digits = buf;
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
  bool negative = value < 0 && scaled != 0;
  std::string field = (negative ? "-" : "") + digits + fraction;
  if (field.size() < 10) field = std::string(10 - field.size(), ' ') + field;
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

// One digit, three decimals and the exponent, halves rounded away from zero
// like the fixed patterns. Five digits decide the rounding; when the fifth is
// a 5 the exact decimal expansion (no double has more than 767 significant
// digits) tells a true half from a value just below one. Doubles reach three
// exponent digits (1E-310, 1E100); the trailing blank then gives way, so the
// cell keeps to its 11 columns and leaves its right-hand neighbour alone.
std::string patternExponent(double value) {
  const double magnitude = std::fabs(value);
  char digits[832];
  std::snprintf(digits, sizeof digits, "%.4E", magnitude);
  if (digits[5] == '5') std::snprintf(digits, sizeof digits, "%.800E", magnitude);
  int kept = (digits[0] - '0') * 1000 + (digits[2] - '0') * 100 + (digits[3] - '0') * 10 + (digits[4] - '0');
  int exponent = std::atoi(std::strchr(digits, 'E') + 1);
  if (digits[5] >= '5' && ++kept == 10000) {
    kept = 1000;
    ++exponent;
  }
  char shown[32];
  std::snprintf(shown, sizeof shown, "%c%d.%03dE%c%02d ", value < 0 ? '-' : ' ', kept / 1000, kept % 1000,
                exponent < 0 ? '-' : '+', std::abs(exponent));
  return std::string(shown).substr(0, 11);
}

std::optional<std::string> numericDisplay(const std::string& text, int format) {
  if (!startsNumeric(text)) return std::nullopt;
  const double v = textValue(text);
  // A number beyond even double precision (1E400) has no pattern form; the
  // cell shows its text as typed.
  if (!std::isfinite(v)) return std::nullopt;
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
