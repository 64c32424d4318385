/*
 * Has snprintf round a float to seven significant digits, strips the trailing zeros and lays the
 * remaining digits out by hand in fixed or E form.
 */
#include "formula/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tg {

std::string numberText(float value) {
  if (!std::isfinite(value)) return "ERROR";  // the engine never stores one; make it visible if it did
  std::string text(1, std::signbit(value) && value != 0 ? '-' : ' ');
  if (value == 0) return text + "0";

  // Seven significant digits, rounded, as d.dddddde+XX.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(value)));
  std::string digits{buf[0]};
  digits.append(buf + 2, 6);
  int leadExponent = std::atoi(buf + 9);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const int n = static_cast<int>(digits.size());
  const int e = leadExponent - (n - 1);  // exponent of the last kept digit
  // Fixed form needs a last kept digit no finer than 1e-7 and at most seven integer digits: 0.01
  // gives .01, but 0.01234568 (n = 7, e = -8) gives 1.234568E-02.
  if (e >= -7 && e + n <= 7) {
    const int integerDigits = e + n;
    if (integerDigits > 0) {
      text += digits.substr(0, std::min(n, integerDigits));
      // Puts back integer zeros stripped above: 1200 leaves digits 12 with integerDigits 4.
      if (n < integerDigits) text += std::string(integerDigits - n, '0');
      if (n > integerDigits) text += "." + digits.substr(integerDigits);
    } else {
      text += "." + std::string(-integerDigits, '0') + digits;
    }
    return text;
  }
  text += digits.substr(0, 1);
  if (n > 1) text += "." + digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", leadExponent < 0 ? '-' : '+', std::abs(leadExponent));
  return text + exponent;
}

}  // namespace tg
