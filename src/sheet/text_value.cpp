#include "sheet/text_value.h"

#include <cctype>
#include <cmath>
#include <string>

namespace tg {

double textValue(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);

  std::size_t i = 0;
  auto digit = [&](std::size_t k) { return k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); };
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
  bool anyDigit = false, point = false;
  while (i < s.size()) {
    if (digit(i)) {
      anyDigit = true;
      number.push_back(s[i++]);
    } else if (s[i] == '.' && !point) {
      point = true;
      number.push_back(s[i++]);
    } else {
      break;
    }
  }
  if (!anyDigit) return 0.0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t k = i + 1;
    std::string exponent = "e";
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) exponent.push_back(s[k++]);
    if (digit(k)) {
      while (digit(k)) exponent.push_back(s[k++]);
      number += exponent;
    }
  }
  double value = std::strtod(number.c_str(), nullptr);
  // Huge exponents overflow to infinity; the caller's single-precision
  // store or its fault check deals with that.
  return value;
}

}  // namespace tg
