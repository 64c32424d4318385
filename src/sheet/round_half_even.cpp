/*
 * Compares the distance above the floor with one half.
 */
#include "sheet/round_half_even.h"

#include <cmath>

namespace tg {

double roundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  // For -2.5 the floor is -3, odd, so the result is -2.
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace tg
