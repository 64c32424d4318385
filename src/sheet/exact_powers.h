// Powers of ten that are exact doubles (10^0 .. 10^22), for numbers and
// texts converted without the C library: a whole number below 2^53 times or
// divided by one of them is the exact decimal rounded once, as strtod and
// the general rounding would give it. Pure.
#pragma once

#include <array>
#include <cstddef>

namespace tg {

constexpr int kExactPowers = 22;

inline constexpr std::array<double, kExactPowers + 1> kPowersOfTen = [] {
  std::array<double, kExactPowers + 1> p{};
  double v = 1;
  for (double& x : p) {
    x = v;
    v *= 10;
  }
  return p;
}();

// magnitude x 10^power, rounded once; |power| at most kExactPowers.
inline double scaledByPowerOfTen(double magnitude, int power) {
  return power >= 0 ? magnitude * kPowersOfTen[static_cast<std::size_t>(power)]
                    : magnitude / kPowersOfTen[static_cast<std::size_t>(-power)];
}

}  // namespace tg
