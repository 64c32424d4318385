#include "fit/scientific_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tg {

namespace {

constexpr int kDigits = 6;

}  // namespace

std::string scientificText(float value) {
  if (!std::isfinite(value)) return std::string(kScientificWidth - 5, ' ') + "ERROR";
  // The exact binary value has at most a few dozen significant digits of
  // interest here; 40 of them decide the rounding of the sixth.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.40e", std::fabs(static_cast<double>(value)));
  char digits[kDigits + 1] = {buf[0], buf[2], buf[3], buf[4], buf[5], buf[6], '\0'};
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  if (buf[kDigits + 1] >= '5') {
    int i = kDigits - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {  // 9.999995 and up: 1.00000, one power up
      digits[0] = '1';
      ++exponent;
    }
  }
  if (value == 0) exponent = 0;

  std::string text(1, std::signbit(value) && value != 0 ? '-' : ' ');
  text += digits[0];
  text += '.';
  text.append(digits + 1, kDigits - 1);
  text += exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(exponent);
  text += static_cast<char>('0' + magnitude / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

}  // namespace tg
