#include "fit/curve_value.h"

#include <cmath>

namespace tg {

namespace {

std::optional<float> single(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const float rounded = static_cast<float>(value);
  if (!std::isfinite(rounded)) return std::nullopt;
  return rounded;
}

}  // namespace

std::optional<float> curveSum(int type, std::span<const float> coefficients, float x) {
  if (coefficients.empty()) return std::nullopt;
  std::optional<float> u = fitUsesLogOfX(type) ? single(std::log(double(x))) : single(x);
  if (!u) return std::nullopt;
  std::optional<float> s = single(coefficients[0]);
  float q = 1;
  for (std::size_t k = 1; s && k < coefficients.size(); ++k) {
    const std::optional<float> power = single(double(q) * *u);
    if (!power) return std::nullopt;
    q = *power;
    s = single(double(coefficients[k]) * q + *s);
  }
  return s;
}

std::optional<float> evaluateCurve(int type, std::span<const float> coefficients, float x) {
  std::optional<float> s = curveSum(type, coefficients, x);
  if (s && fitUsesLogOfY(type)) s = single(std::exp(double(*s)));
  return s;
}

bool fitReady(const FitState& fit) {
  return fit.fitCurrent && fitTypeValid(fit.fitType) && fitDegreeValid(fit.fitDegree);
}

CurveValue curveValue(const FitState& fit, float x) {
  if (!fitReady(fit)) return {CurveValueKind::NotAllDataDefined, 0};
  const auto m = static_cast<std::size_t>(fit.fitDegree) + 1;
  const std::optional<float> y = evaluateCurve(fit.fitType, std::span<const float>(fit.fitCoefficients).first(m), x);
  if (!y) return {CurveValueKind::Fault, 0};
  return {CurveValueKind::Value, *y};
}

}  // namespace tg
