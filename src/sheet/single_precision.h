// Cell values are single precision. A double that single precision cannot
// hold becomes an infinity of its sign here, so that the caller's check
// refuses it; the plain cast would be undefined.
#pragma once

#include <limits>

namespace tg {

inline float toSingle(double x) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (x > kMax) return std::numeric_limits<float>::infinity();
  if (x < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(x);
}

}  // namespace tg
