#include "sheet/text_value.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "sheet/exact_powers.h"

namespace tg {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

constexpr std::uint64_t kExactWhole = std::uint64_t{1} << 53;  // every whole number below is an exact double

// The number as strtod reads it, where that needs no general conversion:
// a whole-number mantissa below 2^53 times a power of ten that is an exact
// double, whose product or quotient is the decimal rounded once. `number`
// is the text numberLength took, blanks removed and D read as E.
std::optional<double> exactValue(std::string_view number) {
  std::size_t i = 0;
  const bool negative = number[0] == '-';
  if (number[0] == '+' || number[0] == '-') ++i;
  std::uint64_t mantissa = 0;
  int digits = 0, exponent = 0;
  auto digit = [&](char c) {
    if (mantissa == 0 && c == '0') return true;  // leading zeros count for nothing
    if (++digits > 15) return false;
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    return true;
  };
  for (; i < number.size() && isDigit(number[i]); ++i)
    if (!digit(number[i])) return std::nullopt;
  if (i < number.size() && number[i] == '.') {
    for (++i; i < number.size() && isDigit(number[i]); ++i) {
      if (!digit(number[i])) return std::nullopt;
      --exponent;
    }
  }
  if (i < number.size()) {  // the exponent: numberLength kept it only with digits
    ++i;
    const bool down = number[i] == '-';
    if (number[i] == '+' || number[i] == '-') ++i;
    int written = 0;
    for (; i < number.size(); ++i) {
      written = written * 10 + (number[i] - '0');
      if (written > 1000) return std::nullopt;
    }
    exponent += down ? -written : written;
  }
  if (mantissa >= kExactWhole || exponent < -kExactPowers || exponent > kExactPowers) {
    if (mantissa != 0) return std::nullopt;
  }
  double value = static_cast<double>(mantissa);
  if (mantissa != 0) value = scaledByPowerOfTen(value, exponent);
  return negative ? -value : value;
}

}  // namespace

std::size_t numberLength(std::string_view text) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return 0;
  if (i < text.size() && isExponentLetter(text[i])) {
    const std::size_t mantissaEnd = i++;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return mantissaEnd;  // an exponent letter without digits is not read
  }
  return i;
}

double textValue(std::string_view text) {
  // The text without its blanks: in place when it is short, as cell texts
  // are.
  std::array<char, 64> shortText;
  std::string longText;
  char* s = shortText.data();
  if (text.size() > shortText.size()) {
    longText.resize(text.size());
    s = longText.data();
  }
  std::size_t n = 0;
  for (char c : text)
    if (!isSkipped(c)) s[n++] = c;
  n = numberLength(std::string_view(s, n));
  if (n == 0) return 0.0;
  if (const std::optional<double> exact = exactValue(std::string_view(s, n))) return *exact;
  std::string number(s, n);
  for (char& c : number)
    if (c == 'D' || c == 'd') c = 'e';
  // Huge exponents overflow to infinity; the caller's single-precision
  // store or its fault check deals with that.
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace tg
