#include "sheet/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tg {

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};

// to_chars rounds a tie to the even digit; a dropped 5 must round up. A tie
// means magnitude * 10^k is exactly digits + 0.5, which is only possible for
// k from -1 to 10 (a float holds 24 bits), and there the product is exact.
bool isTieBelow(double magnitude, long digits, int k) {
  const double half = static_cast<double>(digits) + 0.5;
  if (k >= 0 && k <= 11) return magnitude * kPowersOfTen[k] == half;
  return k == -1 && magnitude == half * 10;
}

}  // namespace

std::string numberText(float value) {
  if (!std::isfinite(value)) return "ERROR";  // the engine never stores one; make it visible if it did
  if (value == 0) return " 0";

  // Seven significant digits as d.dddddde+XX.
  const double magnitude = std::fabs(static_cast<double>(value));
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 6).ptr;
  char digits[7] = {buf[0], buf[2], buf[3], buf[4], buf[5], buf[6], buf[7]};
  int leadExponent = 0;
  std::from_chars(buf[9] == '+' ? buf + 10 : buf + 9, end, leadExponent);

  long number = 0;
  for (char d : digits) number = number * 10 + (d - '0');
  if (number % 2 == 0 && isTieBelow(magnitude, number, 6 - leadExponent)) {
    ++number;  // an even number below 9999999: no carry into a new digit
    for (int i = 6; i >= 0; --i, number /= 10) digits[i] = static_cast<char>('0' + number % 10);
  }

  int n = 7;
  while (n > 1 && digits[n - 1] == '0') --n;
  return layoutNumberText(value < 0, std::string_view(digits, static_cast<std::size_t>(n)), leadExponent, 7);
}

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

}  // namespace tg
