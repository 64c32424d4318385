#include "graph/nice_axis.h"

#include <cmath>

namespace tg {

// Every turn multiplies the step by at least 1.25, so the loop ends: at the
// latest the step overflows, and then the axis is not finite and refused.
std::optional<AxisRange> niceAxis(float lo, float hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo)) return std::nullopt;
  const float range = hi - lo;
  if (!std::isfinite(range)) return std::nullopt;
  const float e = std::floor(std::log(range / 10.0f) / std::log(10.0f));
  AxisRange axis;
  axis.step = std::pow(10.0f, e);
  for (int k = 2;; ++k) {
    if (!std::isnormal(axis.step)) return std::nullopt;
    axis.min = std::floor(lo / axis.step) * axis.step;
    axis.max = axis.min + 10.0f * axis.step;
    if (!std::isfinite(axis.min) || !std::isfinite(axis.max)) return std::nullopt;
    if (!(hi > axis.max)) break;
    axis.step *= k / 4 == 0 ? 2.0f : 1.25f;
  }
  if (!(axis.max > axis.min)) return std::nullopt;
  return axis;
}

}  // namespace tg
