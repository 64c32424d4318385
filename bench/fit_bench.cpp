// The curve fit: one degree-10 fit of 50 points, the largest the Data menu
// accepts, from the checks to the correlation (target under 50 us).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "fit/curve_fit.h"

namespace tg {
namespace {

void BM_DegreeTenFitOfFiftyPoints(benchmark::State& state) {
  // A heat-rate correction against a deviation of -50 .. 50: well conditioned
  // even at degree 10, so the whole fit runs (no early refusal).
  std::vector<float> x, y;
  for (int i = 0; i < 50; ++i) {
    x.push_back(-50 + 100 * static_cast<float>(i) / 49);
    y.push_back(1 + 2.1e-4f * x.back() + 3e-7f * x.back() * x.back() + 1e-3f * std::sin(x.back() / 15));
  }
  for (auto _ : state) {
    FitResult fit = curveFit(x, y, kFitPolynomial, 10);
    if (!fit.fitted()) state.SkipWithError("the fit was refused");
    benchmark::DoNotOptimize(fit);
  }
}
BENCHMARK(BM_DegreeTenFitOfFiftyPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tg
