// The curve fit proper (the fit mode): points, type and degree in, a typed
// result out. It checks the points and the degree, transforms the data for
// the type, leaves the least squares to polynomial_least_squares.h, rounds
// the coefficients to single and computes the fitted values, percent errors
// and correlation as @CURVE evaluates the curve (curve_value.h). The texts
// that show a result are in fit_reports.h; the Data menu keeps the result
// in its FitState through applyFit. Pure.
#pragma once

#include <span>
#include <vector>

#include "fit/fit_state.h"

namespace tg {

enum class FitOutcome {
  Fitted,
  NotAllDataDefined,  // no type, no degree, or no X or no Y values
  PointCount,         // fewer than 2 or more than 50 points
  CountsDiffer,       // not as many Y values as X values
  DegreeDialogue,     // degree below 1, above 10, not whole, or not below n
  Logarithm,          // a value not above 0 where the type takes its logarithm
  BeyondSingle,       // a power above 1.701411E+35, or a value beyond single precision
  Singular,           // fewer distinct X values than coefficients
  IllConditioned,     // single-precision coefficients do not reproduce the fit
};

// The largest power of the fit variable the fit accepts.
inline constexpr double kLargestPower = 1.701411e35;

// "Too ill-conditioned". The coefficients are stored, printed and summed by
// @CURVE in single precision; the fit is refused when that sum, taken at a
// data point exactly as @CURVE takes it, misses the double-precision
// least-squares fit there by more than kSingleFitTolerance of the range of
// the values fitted (Y, or LN(Y) for the types 3 and 4), and by more than
// kSingleSumUnits units in the last place of a single the size of the
// largest of them, which the rounding of a sound single sum of eleven terms
// stays within. Measured over smooth curves and plant data, degrees 1 to
// 10: where the rounding alone moves the sums they miss by 1E-7 to 1E-5 of
// the range and at most 10 units (degree 9 on X 0..10: 2E-6); on X far from
// zero against its spread the miss grows with the degree, from 1E-4 of the
// range at degree 3 or 4 on X 1000..1100 to many times the range, as it
// does for a curve of degree 10 through 11 points of a sharp peak. Within
// the tolerance the curve @CURVE gives keeps four digits of the range.
inline constexpr double kSingleFitTolerance = 1e-4;
inline constexpr double kSingleSumUnits = 16;

struct FitResult {
  FitOutcome outcome = FitOutcome::Fitted;
  int type = 0;
  int pointCount = 0;  // n: the number of X values
  int yCount = 0;      // the number of Y values
  int degree = 0;      // the degree fitted (0 when the degree was not acceptable)
  // When fitted: c1..c(degree+1), and per point the fitted value and the
  // percent error.
  std::vector<float> coefficients;
  std::vector<float> yCal;
  std::vector<float> percentError;
  float correlation = 0;

  bool fitted() const { return outcome == FitOutcome::Fitted; }
};

// A whole number from 1 to 10 below the number of points.
bool degreeAcceptable(double degree, int pointCount);

// Fits the points (x[i], y[i]) with the type (1..4) and the degree as typed.
FitResult curveFit(std::span<const float> x, std::span<const float> y, int type, double degree);

// What a fit of the points gives with the coefficients c1..cm of the type
// (a fit's own, or those a file kept): the fitted values, percent errors
// and correlation, or BeyondSingle where the curve leaves single precision.
// The points are not checked: x and y are as many.
FitResult fittedCurve(std::span<const float> x, std::span<const float> y, int type, std::vector<float> coefficients);

// The Data menu's fit: "Not all data defined" without a type, a degree or
// data, otherwise the fit of its tables.
FitResult curveFit(const FitState& state);

// A fitted result becomes the current fit (coefficients, degree, fitted
// values, percent errors, correlation); any other result leaves the state
// as it was but no longer current.
void applyFit(FitState& state, const FitResult& result);

}  // namespace tg
