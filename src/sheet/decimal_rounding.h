// The one rounding of numbers to decimal digits: halves go away from zero
// (2.5 gives 3), decided on the exact binary value, so 0.125 rounds up to
// 0.13 while 0.285 (just below it in binary) rounds down. Number texts,
// the file formats' numbers and the display patterns all round here. Pure.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tg {

// Exactly the significant digits asked for (trailing zeros kept); the first
// stands for 10^leadExponent. Held in place: number texts are made for every
// formula result and every drawn cell.
struct RoundedDigits {
  static constexpr int kMaxDigits = 40;
  std::array<char, kMaxDigits + 2> digit{};
  int count = 0;
  int leadExponent = 0;

  std::string_view digits() const { return {digit.data(), static_cast<std::size_t>(count)}; }
};

// A non-negative finite magnitude rounded to `significant` (1..40) digits.
RoundedDigits roundToSignificant(double magnitude, int significant);

// A non-negative finite magnitude rounded to `decimals` places after the
// point, as the digits of the whole number magnitude x 10^decimals (at least
// one digit: "0" for values that round to nothing).
std::string roundToDecimals(double magnitude, int decimals);

}  // namespace tg
