#include "sheet/decimal_rounding.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tg {

namespace {

// A finite positive double as mantissa x 2^exponent, the mantissa a whole
// number of 53 bits.
struct Binary {
  std::uint64_t mantissa;
  int exponent;
};

Binary binaryOf(double magnitude) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

// Whether magnitude x 10^k has a fractional part of exactly one half: the
// power of two in mantissa x 2^exponent x 10^k must be exactly 2^-1 and,
// for k < 0, 5^-k must divide the mantissa.
bool isHalfway(double magnitude, int k) {
  const Binary b = binaryOf(magnitude);
  const int twos = std::countr_zero(b.mantissa);
  if (twos + b.exponent + k + 1 != 0) return false;
  std::uint64_t odd = b.mantissa >> twos;
  for (int i = 0; i < -k; ++i) {
    if (odd % 5 != 0) return false;
    odd /= 5;
  }
  return true;
}

// d.dddde+XX as to_chars writes it, correctly rounded with ties to even.
RoundedDigits scientific(double magnitude, int significant) {
  char buf[64];
  const char* end =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1).ptr;
  RoundedDigits r;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p != '.') r.digit[static_cast<std::size_t>(r.count++)] = *p;
  ++p;
  if (*p == '+') ++p;
  std::from_chars(p, end, r.leadExponent);
  return r;
}

// One more in the last digit, carrying; all nines become 1 and zeros, one
// place up.
void roundUp(RoundedDigits& r) {
  for (int i = r.count - 1; i >= 0; --i) {
    char& d = r.digit[static_cast<std::size_t>(i)];
    if (d != '9') {
      ++d;
      return;
    }
    d = '0';
  }
  r.digit[0] = '1';
  ++r.leadExponent;
}

std::string decimalDigits(unsigned __int128 n) {
  char buf[48];
  char* p = buf + sizeof buf;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  } while (n != 0);
  return std::string(p, buf + sizeof buf);
}

}  // namespace

RoundedDigits roundToSignificant(double magnitude, int significant) {
  RoundedDigits r;
  if (magnitude == 0) {
    r.count = significant;
    r.digit.fill('0');
    return r;
  }
  r = scientific(magnitude, significant);
  // Only an exact tie can have gone the other way, and only to an even digit.
  if ((r.digit[static_cast<std::size_t>(r.count - 1)] - '0') % 2 != 0) return r;
  if (!isHalfway(magnitude, significant - 1 - r.leadExponent)) return r;
  // The tie is exact with one digit more; its other digits are the value cut
  // short. When those are what to_chars kept, it went down.
  RoundedDigits longer = scientific(magnitude, significant + 1);
  --longer.count;
  if (longer.digits() == r.digits() && longer.leadExponent == r.leadExponent) roundUp(r);
  return r;
}

std::string roundToDecimals(double magnitude, int decimals) {
  if (magnitude == 0) return "0";
  // magnitude x 10^decimals = mantissa x 5^decimals x 2^(exponent + decimals),
  // worked out exactly in 128 bits (decimals stay small: the patterns use 0..3).
  const Binary b = binaryOf(magnitude);
  unsigned __int128 n = b.mantissa;
  for (int i = 0; i < decimals; ++i) n *= 5;
  const int shift = -(b.exponent + decimals);
  if (shift <= 0) {
    // A whole number already: its digits are exact in fixed notation.
    char buf[400];
    const char* end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals).ptr;
    std::string digits;
    for (const char* p = buf; p != end; ++p)
      if (*p != '.') digits.push_back(*p);
    return digits;
  }
  if (shift > 120) return "0";
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  return decimalDigits((n + half) >> shift);
}

}  // namespace tg
