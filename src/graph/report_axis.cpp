#include "graph/report_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tg {

namespace {

constexpr int kMostSteps = 8;
constexpr double kFactors[] = {1, 2, 5};
// Whole steps are found with this much room for the rounding of lo / step.
constexpr double kSlack = 1e-9;
constexpr double kLargestFixed = 1e9;
constexpr double kSmallestFixedStep = 1e-6;

std::string withThousands(const std::string& digits) {
  const std::size_t sign = digits[0] == '-' ? 1 : 0;
  const std::size_t point = std::min(digits.find('.'), digits.size());
  if (point - sign < 5) return digits;
  std::string out = digits.substr(0, sign);
  for (std::size_t i = sign; i < point; ++i) {
    if (i > sign && (point - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out + digits.substr(point);
}

}  // namespace

ReportAxis reportAxis(double lo, double hi) {
  ReportAxis axis;
  double decade = std::pow(10.0, std::floor(std::log10((hi - lo) / kMostSteps)));
  for (;; decade *= 10) {
    for (const double factor : kFactors) {
      const double step = factor * decade;
      const double first = std::floor(lo / step + kSlack), last = std::ceil(hi / step - kSlack);
      if (last - first > kMostSteps) continue;
      axis.step = step;
      for (double k = first; k <= last; ++k) axis.ticks.push_back(k * step);
      // A hair beyond a whole step from rounding is still inside.
      axis.min = std::min(axis.ticks.front(), lo);
      axis.max = std::max(axis.ticks.back(), hi);
      return axis;
    }
  }
}

std::string reportTickLabel(double value, double step) {
  if (std::fabs(value) < step * kSlack) value = 0;
  char text[64];
  if (std::fabs(value) >= kLargestFixed || step < kSmallestFixedStep) {
    // Digits after the point: enough to tell the ticks apart.
    const double magnitude = value == 0 ? step : std::fabs(value);
    const int digits = std::max(0, static_cast<int>(std::floor(std::log10(magnitude) + kSlack) -
                                                    std::floor(std::log10(step) + kSlack)));
    std::snprintf(text, sizeof text, "%.*E", digits, value);
    return text;
  }
  const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + kSlack)));
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return withThousands(text);
}

}  // namespace tg
