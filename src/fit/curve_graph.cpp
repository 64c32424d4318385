#include "fit/curve_graph.h"

#include <algorithm>
#include <span>

#include "fit/curve_value.h"

namespace tg {

namespace {

constexpr int kCurveSteps = 30;

}  // namespace

FitGraph curveGraph(const FitState& fit) {
  FitGraph graph;
  const std::span<const float> x = fitValues(fit.fitDataX), y = fitValues(fit.fitDataY);
  if (!fitReady(fit) || x.empty() || x.size() != y.size()) {
    graph.status = FitGraph::Status::NotAllDataDefined;
    return graph;
  }
  const auto [lowest, highest] = std::minmax_element(x.begin(), x.end());
  const float xmin = *lowest, xmax = *highest;
  if (!(xmax > xmin)) {
    graph.status = FitGraph::Status::AllXEqual;
    return graph;
  }

  // Each sample from xmin directly, so that rounding does not build up; at
  // most 32 even where the range is a few units of single precision wide.
  const double dx = (double(xmax) - xmin) / kCurveSteps;
  const float last = static_cast<float>(xmax + dx);
  for (int k = 0; k <= kCurveSteps + 1; ++k) {
    const float sample = static_cast<float>(xmin + k * dx);
    if (sample > last) break;
    const CurveValue value = curveValue(fit, sample);
    if (value.kind != CurveValueKind::Value) {
      graph.status = FitGraph::Status::CurveFault;
      graph.curve = {};
      return graph;
    }
    graph.curve.x.push_back(sample);
    graph.curve.y.push_back(value.value);
  }
  graph.data.x.assign(x.begin(), x.end());
  graph.data.y.assign(y.begin(), y.end());
  return graph;
}

}  // namespace tg
