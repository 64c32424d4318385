// Start correlations of the steam iterations.
#include "engineering/steam_start_estimates.h"

#include <algorithm>
#include <cmath>

#include "engineering/steam_equation.h"

namespace tg {

double saturationTemperatureEstimateOfLog(double lnP) { return -385 - 7071.3 / (lnP - std::log(2044660.0)); }
double saturationTemperatureEstimate(double p) { return saturationTemperatureEstimateOfLog(std::log(p)); }

double saturatedLiquidVolume(double t) {
  return ((((1.87112e-16 * t - 1.659648e-13) * t + 4.514817e-11) * t + 1.431499e-8) * t - 5.768335e-7) * t +
         0.01601654;
}

double liquidDensity(double tk) { return 1 / (3.17 - std::sqrt(std::log(195.2 - 0.3 * tk))); }

double vapourDensityFromPressure(double p, double tau) { return p * tau / 66934.9; }

// The temperature correlation holds above 1205 BTU/lb. Below it the
// denominator of its pressure term falls towards zero (at 1081.3 BTU/lb) and
// the estimate runs off to thousands of degrees, where the extrapolated
// equation has a false root; there the start is the saturation estimate,
// which the Newton leaves in a few steps.
StartPoint vapourStartPH(double p, double h) {
  const double v = (1.2464 * h - 1040.993) / p;
  const double tSat = saturationTemperatureEstimate(p);
  if (h <= 1205) return {kDensityTimesVolume / v, tSat};
  const double t = (3.0391 - 0.00035413 * h) * h - 2827.7 + p / ((4.5305e-5 * h - 0.071479) * h + 24.318);
  return {kDensityTimesVolume / v, std::max(t, tSat)};
}

double liquidKelvinFromEnthalpy(double h) {
  const double y = kBtuPerLbPerJPerG * h / 199.18;
  const double y125 = y * std::sqrt(std::sqrt(y));  // y^1.25
  return (1800 / (3.661 - y + 0.4436 * y125) - 492) / 1.8 + 273.15;
}

StartPoint vapourStartPS(double p, double s) {
  const double sj = kBtuPerLbFPerJPerGK * s;
  const double rho = 1 / ((903 * sj - 4370.52) / (p / kPsiaPerBar) + 13);
  const double g = 0.2496194 * std::log(p) - 3.2949 + 0.93551 * s + 0.32531 * s * s;
  const double t = (70 * s + 477.3) * g + 203 + (440 - 24.86 * s) * g * g;
  return {rho, std::max(t, saturationTemperatureEstimate(p))};
}

double liquidKelvinFromEntropy(double s) {
  const double sj = kBtuPerLbFPerJPerGK * s;
  const double s2 = sj * sj;
  const double s525 = s2 * s2 * sj * std::sqrt(std::sqrt(sj));  // s^5.25
  return (491.67 * std::exp((sj - s525 / 3048) / 4.1868) - 492) / 1.8 + 273.15;
}

double vapourTemperatureFromEnthalpy(double h) { return (h - 1505.9) / 0.547 + 1000; }

double vapourDensityFromEntropy(double t, double s) {
  const double v = 0.8305 * std::exp((s - 1.653 - 0.335 * std::log((t + 459.69) / 1459.69)) / 0.1102299);
  return kDensityTimesVolume / v;
}

double vapourTemperatureFromEntropyVolume(double s, double v) {
  return 1459.69 * std::exp((s - 1.653 - 0.1102299 * std::log(v / 0.8305)) / 0.465) - 459.69;
}

double liquidVolumeFromTemperature(double t) { return 0.0155 + (t - 32) * 0.0105 / 668; }

double liquidTemperatureFromVolume(double v) { return 32 + (v - 0.0155) * 668 / 0.0105; }

double vapourDensityFromTemperature(double t, double tau) {
  return 2044660 * std::exp(-7071.3 / (t + 385)) * tau / 66934.9;
}

double liquidTemperatureFromEnthalpyHSATL(double h) {
  return h * (0.9718897 + h * (0.000230484 - 5.1493e-7 * h)) + 31.71745;
}

}  // namespace tg
