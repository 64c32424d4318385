#include "fit/curve_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "fit/curve_value.h"
#include "fit/polynomial_least_squares.h"

namespace tg {

namespace {

FitResult failure(FitResult base, FitOutcome outcome) {
  base.outcome = outcome;
  base.coefficients.clear();
  base.yCal.clear();
  base.percentError.clear();
  base.correlation = 0;
  return base;
}

bool beyondLargestPower(double u, int degree) {
  double power = 1;
  for (int k = 1; k <= degree; ++k) {
    power *= std::fabs(u);
    if (!(power <= kLargestPower)) return true;
  }
  return false;
}

// (St / (St + Sr))^0.5 over the untransformed Y. When all Y are equal the
// least-squares curve is that constant, an exact fit whatever the rounding
// of its evaluation left in Sr.
float correlation(std::span<const float> y, std::span<const float> yCal) {
  double mean = 0;
  for (float v : y) mean += v;
  mean /= static_cast<double>(y.size());
  double st = 0, sr = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    st += (double(y[i]) - mean) * (double(y[i]) - mean);
    sr += (double(yCal[i]) - y[i]) * (double(yCal[i]) - y[i]);
  }
  if (st == 0) return 1;
  return static_cast<float>(std::sqrt(st / (st + sr)));
}

// Whether the coefficients, summed in single precision as @CURVE sums them,
// stay on the double-precision fit over the data (curve_fit.h); nothing
// when a sum leaves the range of single precision.
std::optional<bool> carriedBySingle(std::span<const float> x, std::span<const double> v,
                                    std::span<const double> fitted, int type, std::span<const float> coefficients) {
  const auto [lowest, highest] = std::minmax_element(v.begin(), v.end());
  const double largest = std::max(std::fabs(*lowest), std::fabs(*highest));
  const double allowed = std::max(kSingleFitTolerance * (*highest - *lowest), kSingleSumUnits * 0x1p-24 * largest);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const std::optional<float> sum = curveSum(type, coefficients, x[i]);
    if (!sum) return std::nullopt;
    if (std::fabs(double(*sum) - fitted[i]) > allowed) return false;
  }
  return true;
}

}  // namespace

bool degreeAcceptable(double degree, int pointCount) {
  return fitDegreeValid(degree) && degree < pointCount;
}

FitResult curveFit(std::span<const float> x, std::span<const float> y, int type, double degree) {
  FitResult result;
  result.type = type;
  result.pointCount = static_cast<int>(x.size());
  result.yCount = static_cast<int>(y.size());
  if (!fitTypeValid(type)) return failure(result, FitOutcome::NotAllDataDefined);
  if (x.size() < 2 || x.size() > kMaxFitPoints) return failure(result, FitOutcome::PointCount);
  if (y.size() != x.size()) return failure(result, FitOutcome::CountsDiffer);
  if (!degreeAcceptable(degree, result.pointCount)) return failure(result, FitOutcome::DegreeDialogue);
  result.degree = static_cast<int>(degree);

  std::vector<double> u(x.size()), v(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return failure(result, FitOutcome::BeyondSingle);
    if ((fitUsesLogOfX(type) && !(x[i] > 0)) || (fitUsesLogOfY(type) && !(y[i] > 0)))
      return failure(result, FitOutcome::Logarithm);
    u[i] = fitUsesLogOfX(type) ? std::log(double(x[i])) : x[i];
    v[i] = fitUsesLogOfY(type) ? std::log(double(y[i])) : y[i];
    if (beyondLargestPower(u[i], result.degree)) return failure(result, FitOutcome::BeyondSingle);
  }

  const PolynomialFit fit = fitPolynomial(u, v, result.degree);
  switch (fit.status) {
    case PolynomialFit::Status::Singular: return failure(result, FitOutcome::Singular);
    case PolynomialFit::Status::Overflow: return failure(result, FitOutcome::BeyondSingle);
    case PolynomialFit::Status::Solved: break;
  }

  std::vector<float> coefficients;
  for (int k = 0; k <= result.degree; ++k)
    coefficients.push_back(static_cast<float>(fit.coefficients[static_cast<std::size_t>(k)]));
  const std::optional<bool> carried = carriedBySingle(x, v, fit.fitted, type, coefficients);
  if (!carried) return failure(result, FitOutcome::BeyondSingle);
  if (!*carried) return failure(result, FitOutcome::IllConditioned);
  return fittedCurve(x, y, type, std::move(coefficients));
}

FitResult fittedCurve(std::span<const float> x, std::span<const float> y, int type, std::vector<float> coefficients) {
  FitResult result;
  result.type = type;
  result.pointCount = static_cast<int>(x.size());
  result.yCount = static_cast<int>(y.size());
  result.degree = static_cast<int>(coefficients.size()) - 1;
  for (const float c : coefficients)
    if (!std::isfinite(c)) return failure(result, FitOutcome::BeyondSingle);
  result.coefficients = std::move(coefficients);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const std::optional<float> yCal = evaluateCurve(type, result.coefficients, x[i]);
    if (!yCal) return failure(result, FitOutcome::BeyondSingle);
    const float error = y[i] == 0 ? 0 : static_cast<float>((double(*yCal) - y[i]) / y[i] * 100);
    if (!std::isfinite(error)) return failure(result, FitOutcome::BeyondSingle);
    result.yCal.push_back(*yCal);
    result.percentError.push_back(error);
  }
  result.correlation = correlation(y, result.yCal);
  return result;
}

FitResult curveFit(const FitState& state) {
  if (!fitTypeValid(state.fitType) || state.fitDegree == 0 || fitCount(state.fitDataX) == 0 ||
      fitCount(state.fitDataY) == 0) {
    FitResult result;
    result.outcome = FitOutcome::NotAllDataDefined;
    return result;
  }
  return curveFit(fitValues(state.fitDataX), fitValues(state.fitDataY), state.fitType, state.fitDegree);
}

void applyFit(FitState& state, const FitResult& result) {
  state.fitCurrent = result.fitted();
  if (!result.fitted()) return;
  std::copy(result.coefficients.begin(), result.coefficients.end(), state.fitCoefficients.begin());
  state.fitType = result.type;
  state.fitDegree = static_cast<float>(result.degree);
  std::copy(result.yCal.begin(), result.yCal.end(), state.fitYCal.begin());
  std::copy(result.percentError.begin(), result.percentError.end(), state.fitPercentError.begin());
  state.fitCorrelation = result.correlation;
}

}  // namespace tg
