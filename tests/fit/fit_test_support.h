// Fit states for the fit's tests: data put into the tables as the Data menu
// would, and fitted.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "fit/curve_fit.h"
#include "fit/fit_state.h"

namespace tg::fit_test {

inline FitState dataState(const std::vector<float>& x, const std::vector<float>& y, int type, float degree) {
  FitState state;
  EXPECT_TRUE(setFitValues(state.fitDataX, x));
  EXPECT_TRUE(setFitValues(state.fitDataY, y));
  state.fitType = type;
  state.fitDegree = degree;
  return state;
}

// A state holding the fit of the data, which must succeed.
inline FitState fittedState(const std::vector<float>& x, const std::vector<float>& y, int type, float degree) {
  FitState state = dataState(x, y, type, degree);
  const FitResult result = curveFit(state);
  EXPECT_EQ(result.outcome, FitOutcome::Fitted);
  applyFit(state, result);
  return state;
}

// A current fit with the given coefficients, as if fitted.
inline FitState stateWithCurve(int type, std::vector<float> coefficients) {
  FitState state;
  state.fitType = type;
  state.fitDegree = static_cast<float>(coefficients.size() - 1);
  std::copy(coefficients.begin(), coefficients.end(), state.fitCoefficients.begin());
  state.fitCurrent = true;
  return state;
}

}  // namespace tg::fit_test
