// The two series of the fit's graph: the curve sampled over the X range and
// the data points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fit/curve_graph.h"
#include "fit/curve_value.h"
#include "fit/fit_test_support.h"

namespace tg {
namespace {

using fit_test::fittedState;

// Y = 2 + 3 LN(X) - .5 LN(X)^2 at X = 1, 4, ..., 31: the samples at
// 1, 2, ..., 31 include every X, and there the curve meets the data, as a
// curve in LN(X) must.
TEST(CurveGraph, LogXCurvePassesThroughItsData) {
  std::vector<float> x, y;
  for (int k = 0; k <= 10; ++k) {
    x.push_back(static_cast<float>(1 + 3 * k));
    const float l = std::log(x.back());
    y.push_back(2 + 3 * l - 0.5f * l * l);
  }
  const FitGraph graph = curveGraph(fittedState(x, y, kFitLogX, 2));
  ASSERT_EQ(graph.status, FitGraph::Status::Ready);
  ASSERT_GE(graph.curve.x.size(), 31u);
  ASSERT_LE(graph.curve.x.size(), 32u);
  EXPECT_EQ(graph.curve.x.front(), 1);
  for (std::size_t k = 0; k < x.size(); ++k) {
    SCOPED_TRACE("X = " + std::to_string(x[k]));
    const std::size_t sample = static_cast<std::size_t>(x[k]) - 1;
    EXPECT_EQ(graph.curve.x[sample], x[k]);
    EXPECT_NEAR(graph.curve.y[sample], y[k], 1e-5 * std::fabs(y[k]));
  }
  EXPECT_EQ(graph.data.x, x);
  EXPECT_EQ(graph.data.y, y);
}

TEST(CurveGraph, SamplesFromTheSmallestXInThirtySteps) {
  const FitState state = fittedState({3, -1, 2, 5}, {1, 2, 2.5f, 7}, kFitSemiLog, 1);
  const FitGraph graph = curveGraph(state);
  ASSERT_EQ(graph.status, FitGraph::Status::Ready);
  ASSERT_GE(graph.curve.x.size(), 31u);
  ASSERT_LE(graph.curve.x.size(), 32u);
  EXPECT_EQ(graph.curve.x.front(), -1);
  EXPECT_FLOAT_EQ(graph.curve.x[30], 5);
  for (std::size_t k = 0; k < graph.curve.x.size(); ++k) {
    SCOPED_TRACE("sample " + std::to_string(k));
    EXPECT_FLOAT_EQ(graph.curve.x[k], -1 + 0.2f * static_cast<float>(k));
    // EXP of the polynomial in X, as @CURVE gives it.
    EXPECT_EQ(graph.curve.y[k], curveValue(state, graph.curve.x[k]).value);
  }
}

TEST(CurveGraph, ARangeOfAFewUnitsStillGivesAtMost32Samples) {
  FitState state = fit_test::stateWithCurve(kFitPolynomial, {1, 2});
  setFitValues(state.fitDataX, std::vector<float>{1, 1.0000001f});
  setFitValues(state.fitDataY, std::vector<float>{3, 3});
  const FitGraph graph = curveGraph(state);
  EXPECT_EQ(graph.status, FitGraph::Status::Ready);
  EXPECT_LE(graph.curve.x.size(), 32u);
}

TEST(CurveGraph, RefusesWhatItCannotDraw) {
  struct Case {
    const char* what;
    int type;
    std::vector<float> coefficients, x, y;
    bool current;
    FitGraph::Status status;
  };
  const Case cases[] = {
      {"no current fit", kFitPolynomial, {1, 2}, {1, 2}, {3, 5}, false, FitGraph::Status::NotAllDataDefined},
      {"all X equal", kFitPolynomial, {1, 2}, {2, 2, 2}, {1, 2, 3}, true, FitGraph::Status::AllXEqual},
      {"EXP(100) at the end", kFitSemiLog, {0, 100}, {0, 1}, {1, 2}, true, FitGraph::Status::CurveFault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FitState state = fit_test::stateWithCurve(c.type, c.coefficients);
    state.fitCurrent = c.current;
    setFitValues(state.fitDataX, c.x);
    setFitValues(state.fitDataY, c.y);
    const FitGraph graph = curveGraph(state);
    EXPECT_EQ(graph.status, c.status);
    EXPECT_TRUE(graph.curve.x.empty());
  }
}

}  // namespace
}  // namespace tg
