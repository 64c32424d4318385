// The two series of the fit's graph (the graph mode): the fitted curve,
// sampled from the smallest to the largest X in 30 steps and drawn as a
// line, and the data points, drawn as symbols. Curve first, so that the
// renderer gives it the solid pattern and the data the triangle symbol. The
// renderer itself belongs to the graphs; this only builds the series. Pure.
#pragma once

#include <vector>

#include "fit/fit_state.h"

namespace tg {

struct FitSeries {
  std::vector<float> x, y;
};

struct FitGraph {
  enum class Status {
    Ready,
    NotAllDataDefined,  // no current fit
    AllXEqual,          // the X values span no range to sample
    CurveFault,         // the curve leaves the single range between the data
  };
  Status status = Status::Ready;
  FitSeries curve;  // style 1 (line)
  FitSeries data;   // style 2 (symbols)
};

// The samples are x = xmin + k * dx, dx = (xmax - xmin) / 30, in single
// precision while x does not exceed xmax + dx (31 or 32 of them as the
// rounding falls), each evaluated as @CURVE would (curve_value.h).
FitGraph curveGraph(const FitState& fit);

}  // namespace tg
