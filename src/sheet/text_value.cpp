#include "sheet/text_value.h"

#include <cstdlib>
#include <string>

namespace tg {

std::size_t numberLength(std::string_view text) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    const std::size_t mantissaEnd = i++;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return mantissaEnd;  // an exponent letter without digits is not read
  }
  return i;
}

double textValue(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  s.resize(numberLength(s));
  if (s.empty()) return 0.0;
  for (char& c : s)
    if (c == 'D' || c == 'd') c = 'e';
  // Huge exponents overflow to infinity; the caller's single-precision
  // store or its fault check deals with that.
  return std::strtod(s.c_str(), nullptr);
}

}  // namespace tg
