// The fitted curve at a point as @CURVE gives it: the polynomial in X or
// LN(X), EXP for the types 3 and 4, and faults instead of NaN or infinity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fit/curve_value.h"
#include "fit/fit_test_support.h"

namespace tg {
namespace {

using fit_test::stateWithCurve;

TEST(CurveValue, EachTypeAtAPoint) {
  struct Case {
    int type;
    std::vector<float> coefficients;
    float x, value;
  };
  const Case cases[] = {
      {kFitPolynomial, {1, 2, 3}, 2, 17},                 // 1 + 2*2 + 3*4
      {kFitPolynomial, {1, 2, 3}, -1, 2},
      {kFitLogX, {1, 2, 3}, 1, 1},                        // LN(1) = 0: the constant term
      {kFitLogX, {0, 1}, std::exp(2.0f), 2},
      {kFitSemiLog, {1, 2, 3}, 0, std::exp(1.0f)},        // e to the power 1
      {kFitLogLog, {0, 2}, 3, 9},                         // e^(2 LN(3))
      {kFitPolynomial, {0, 1}, 1e30f, 1e30f},             // no power beyond the last term is formed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " at " + std::to_string(c.x));
    const CurveValue v = curveValue(stateWithCurve(c.type, c.coefficients), c.x);
    EXPECT_EQ(v.kind, CurveValueKind::Value);
    EXPECT_FLOAT_EQ(v.value, c.value);
  }
}

TEST(CurveValue, FaultsInsteadOfNaNOrInfinity) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    int type;
    std::vector<float> coefficients;
    float x;
  };
  const Case cases[] = {
      {"LN(0)", kFitLogX, {1, 2}, 0},
      {"LN(-1)", kFitLogLog, {1, 2}, -1},
      {"EXP(100)", kFitSemiLog, {100, 0}, 1},
      {"a term beyond single", kFitPolynomial, {0, 1e30f, 1e30f}, 1e10f},
      {"a power beyond single", kFitPolynomial, {0, 0, 1}, 1e20f},
      {"an infinite x", kFitPolynomial, {1, 2}, inf},
      {"a NaN x", kFitPolynomial, {1, 2}, std::nanf("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(curveValue(stateWithCurve(c.type, c.coefficients), c.x).kind, CurveValueKind::Fault);
  }
}

TEST(CurveValue, NeedsACurrentFit) {
  struct Case {
    const char* what;
    void (*change)(FitState&);
  };
  const Case cases[] = {
      {"not current", [](FitState& s) { s.fitCurrent = false; }},
      {"no type", [](FitState& s) { s.fitType = 0; }},
      {"no degree", [](FitState& s) { s.fitDegree = 0; }},
      {"a degree not whole", [](FitState& s) { s.fitDegree = 1.5f; }},
      {"a degree above 10", [](FitState& s) { s.fitDegree = 11; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FitState state = stateWithCurve(kFitPolynomial, {1, 2, 3});
    c.change(state);
    EXPECT_FALSE(fitReady(state));
    EXPECT_EQ(curveValue(state, 2).kind, CurveValueKind::NotAllDataDefined);
  }
}

// A fit's fitted values are @CURVE's at its X values.
TEST(CurveValue, AgreesWithTheFittedValues) {
  const FitState state = fit_test::fittedState({0.5f, 1, 2, 3, 5}, {1.2f, 2.3f, 2.9f, 3.7f, 4.1f}, kFitLogLog, 2);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    EXPECT_EQ(curveValue(state, state.fitDataX[static_cast<std::size_t>(i)]).value,
              state.fitYCal[static_cast<std::size_t>(i - 1)]);
  }
}

}  // namespace
}  // namespace tg
