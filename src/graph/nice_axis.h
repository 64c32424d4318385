// Rounding a range of data outward to an axis of ten ticks, in single
// precision. Used by the renderer (render_graph.h) for X and then Y.
#pragma once

#include <optional>

namespace tg {

struct AxisRange {
  float min = 0;
  float max = 0;
  float step = 0;  // max = min + 10 * step
};

// The step starts at the power of ten at or below a tenth of the range and
// grows by 2, 2, 1.25, 1.25, ... until min (lo rounded down to a whole
// number of steps) plus ten steps reaches hi: 0..50 gives 0..50 by 5,
// 0..7.3 gives 0..7.8125 by 0.78125, -3..17 gives -4..36 by 4. Nothing when
// no axis can be formed: hi not above lo, or numbers beyond single
// precision.
std::optional<AxisRange> niceAxis(float lo, float hi);

}  // namespace tg
