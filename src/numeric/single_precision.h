// Values are single precision: the sheet's cells and the steam state alike.
// A double that single precision cannot hold becomes an infinity of its sign
// here, so that the caller's check refuses it; the plain cast would be
// undefined. It sits below the sheet and the steam code, in the engine's
// lowest room, because both need it and the steam code knows no worksheet.
#pragma once

#include <cmath>
#include <limits>

namespace tg {

inline float toSingle(double x) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (x > kMax) return std::numeric_limits<float>::infinity();
  if (x < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(x);
}

// A result rounded to single precision into `out`, or false (and `out`
// untouched) when it is NaN, infinite or beyond the single range: the
// formula engine's one check (formula/fault_check.h) and its compiled
// formulas' run alike.
inline bool roundedToSingle(double value, float& out) {
  if (!std::isfinite(value)) return false;
  const float single = static_cast<float>(value);  // finite, so at worst an infinity
  if (!std::isfinite(single)) return false;
  out = single;
  return true;
}

}  // namespace tg
