#include "files/number_forms.h"

#include "sheet/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tg {

std::string integerText(long value) {
  unsigned long magnitude =
      value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  std::string text(1, value < 0 ? '-' : ' ');
  return text.append(std::to_string(magnitude));
}

std::string decimalText(double value, int digits) {
  if (value == 0) return " 0";

  // The leading digits of the exact binary value, then rounding by hand so
  // that a dropped 5 always rounds up.
  constexpr int kExact = 30;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", kExact, std::fabs(value));
  std::string all{buf[0]};
  all.append(buf + 2, kExact);
  int leadExponent = std::atoi(std::strchr(buf, 'e') + 1);
  std::string kept = all.substr(0, static_cast<std::size_t>(digits));
  if (all[static_cast<std::size_t>(digits)] >= '5') {
    int i = digits - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {  // all nines: 1 and zeros, one place up
      const std::size_t zeros = kept.size() - 1;
      kept.assign(1, '1').append(zeros, '0');
      ++leadExponent;
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  return layoutNumberText(value < 0, kept, leadExponent, digits);
}

}  // namespace tg
