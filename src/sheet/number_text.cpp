#include "sheet/number_text.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "sheet/decimal_rounding.h"

namespace tg {

namespace {

// `digits` are the significant digits without trailing zeros, `leadExponent`
// the decimal exponent of the first one. Fixed form while the value fits in
// `maxDigits` digits, otherwise the E form.
std::string layoutNumberText(bool negative, std::string_view digits, int leadExponent, int maxDigits) {
  std::string text(1, negative ? '-' : ' ');
  const int n = static_cast<int>(digits.size());
  const int e = leadExponent - (n - 1);  // exponent of the last kept digit
  if (e >= -maxDigits && e + n <= maxDigits) {
    const int integerDigits = e + n;
    if (integerDigits > 0) {
      const int whole = integerDigits < n ? integerDigits : n;
      text.append(digits.substr(0, static_cast<std::size_t>(whole)));
      text.append(static_cast<std::size_t>(integerDigits - whole), '0');
      if (n > integerDigits) text.append(1, '.').append(digits.substr(static_cast<std::size_t>(integerDigits)));
    } else {
      text.append(1, '.').append(static_cast<std::size_t>(-integerDigits), '0').append(digits);
    }
    return text;
  }
  text.append(digits.substr(0, 1));
  if (n > 1) text.append(1, '.').append(digits.substr(1));
  const int exponentSize = std::abs(leadExponent);
  text.append(1, 'E').append(1, leadExponent < 0 ? '-' : '+');
  if (exponentSize < 10) text.append(1, '0');
  text += std::to_string(exponentSize);
  return text;
}

}  // namespace

std::string decimalText(double value, int digits) {
  if (value == 0) return " 0";
  RoundedDigits r = roundToSignificant(std::fabs(value), digits);
  while (r.count > 1 && r.digit[static_cast<std::size_t>(r.count - 1)] == '0') --r.count;
  return layoutNumberText(value < 0, r.digits(), r.leadExponent, digits);
}

std::string numberText(float value) {
  if (!std::isfinite(value)) return "ERROR";  // the engine never stores one; make it visible if it did
  return decimalText(value, 7);
}

std::string integerText(long value) {
  unsigned long magnitude =
      value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  std::string text(1, value < 0 ? '-' : ' ');
  return text.append(std::to_string(magnitude));
}

}  // namespace tg
