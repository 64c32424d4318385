#include "formula/maths_functions.h"

#include <cmath>

#include "formula/fault_check.h"

namespace tg {

namespace {

// A single-precision variable receiving a value.
float single(double value) { return checkedSingle(value); }

float quarterPi() { return single(std::atan(1.0)); }

// x / sqrt(1 - x*x), the tangent of the arc whose sine is x.
float arcSineTangent(float x) { return single(x / single(std::sqrt(single(1.0 - single(double(x) * x))))); }

}  // namespace

double exponential(Arguments a) { return single(std::exp(double(a[0]))); }
double wholePart(Arguments a) { return std::floor(double(a[0])); }
double naturalLogarithm(Arguments a) { return single(std::log(double(a[0]))); }
double decimalLogarithm(Arguments a) { return single(std::log(double(a[0]))) / single(std::log(10.0)); }
double sine(Arguments a) { return single(std::sin(double(a[0]))); }
double cosine(Arguments a) { return single(std::cos(double(a[0]))); }
double tangent(Arguments a) { return single(std::tan(double(a[0]))); }
double absoluteValue(Arguments a) { return std::fabs(double(a[0])); }
double squareRoot(Arguments a) { return single(std::sqrt(double(a[0]))); }
double arcSine(Arguments a) { return single(std::atan(double(arcSineTangent(a[0])))); }
double arcCosine(Arguments a) { return 1.570796f - single(std::atan(double(arcSineTangent(a[0])))); }
double arcTangent(Arguments a) { return single(std::atan(double(a[0]))); }

double degreesToRadians(Arguments a) {
  return single(double(single(double(single(double(quarterPi()) * a[0])) * 4)) / 180);
}

double radiansToDegrees(Arguments a) {
  return single(double(single(double(a[0]) / single(double(quarterPi()) * 4))) * 180);
}

double fahrenheitToCelsius(Arguments a) { return double(single(double(a[0]) - 32)) / double(1.8f); }
double celsiusToFahrenheit(Arguments a) { return double(single(double(a[0]) * double(1.8f))) + 32; }

// Half a step is added to the size of x, so a negative x rounds as its
// positive counterpart does (cutting x / p + 0.5 toward zero would round
// -1234.5678 to -1234.56 at n = -2).
double roundToPower(Arguments a) {
  const float power = single(std::pow(10.0, double(a[1])));
  const float shifted = single(double(single(std::fabs(double(a[0]) / power))) + 0.5);
  return std::copysign(std::trunc(double(shifted)), double(a[0])) * power;
}

double linearInterpolation(Arguments a) {
  const double x = a[0], x1 = a[1], y1 = a[2], x2 = a[3], y2 = a[4];
  return double(single(double(single(y2 - y1)) * single(x - x1)) / single(x2 - x1)) + y1;
}

// Laminar flow below Re 2300; above, four rounds of the Colebrook equation
// from a start of 14/Re + e/(3.7 d).
double frictionFactor(Arguments a) {
  const double roughness = a[0], diameter = a[1], reynolds = a[2];
  if (reynolds < 2300) return 64 / reynolds;
  const float ln10 = single(std::log(10.0));
  const float relative = single(roughness / single(diameter * double(3.7f)));
  const float b = single(double(5.02f) / reynolds);
  float x = single(double(single(14 / reynolds)) + relative);
  for (int i = 0; i < 4; ++i)
    x = single(relative - double(b) * single(single(std::log(double(x))) / double(ln10)));
  const float root = single(double(ln10) / single(double(single(std::log(double(x)))) * -2));
  return double(root) * root;
}

}  // namespace tg
