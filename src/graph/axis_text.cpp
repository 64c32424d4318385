#include "graph/axis_text.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "sheet/number_text.h"

namespace tg {

std::string tickLabel(float value) {
  // A float times 100 is exact in a double, so the halves are true halves.
  const double hundredths = std::round(std::fabs(static_cast<double>(value)) * 100.0);
  const bool negative = value < 0 && hundredths != 0;
  if (hundredths < (negative ? 1000.0 : 10000.0)) {
    const int n = static_cast<int>(hundredths);
    std::string label = (negative ? "-" : "") + std::to_string(n / 100) + (n % 100 < 10 ? ".0" : ".") +
                        std::to_string(n % 100);
    return std::string(5 - label.size(), ' ') + label;
  }
  std::string whole = numberText(value);
  if (whole.front() == ' ') whole.erase(0, 1);
  return "%" + whole;
}

int scaleExponent(float axisMax) {
  if (axisMax == 0 || !std::isfinite(axisMax)) return 0;
  return static_cast<int>(std::floor(std::log(std::fabs(axisMax)) / std::log(10.0f)));
}

std::string scaleNote(char axis, int exponent) {
  char text[32];
  std::snprintf(text, sizeof text, "%c-scale Times 10E%3d", axis, exponent);
  return text;
}

}  // namespace tg
