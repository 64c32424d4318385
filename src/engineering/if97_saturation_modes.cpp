// The modes on the saturation line: TSAT and PSAT (region 4 alone), the
// saturated liquid and vapour at a temperature or pressure, and HSATL, the
// saturated liquid of a given enthalpy.
#include <algorithm>

#include "engineering/if97_basic.h"
#include "engineering/if97_modes.h"
#include "engineering/if97_solve.h"

namespace tg::if97 {
namespace {

int saturationTemperatureCode(double T) { return T >= kLowestTemperature && T <= kCriticalTemperature ? 0 : 1; }

// Below the lowest saturation pressure the line would run under 273.15 K.
int saturationPressureCode(double p) {
  if (p > kCriticalPressure || !(p > 0)) return 2;
  return p >= kLowestSaturationPressure ? 0 : 1;
}

int saturatedEnd(const std::optional<Saturation>& sat, bool liquid, Phase& s) {
  if (!sat) return 4;
  s = phaseOf(liquid ? sat->liquid : sat->vapour);
  s.x = liquid ? 1 : 0;
  return 0;
}

}  // namespace

int modeTSAT(Phase& s) {
  if (const int code = saturationTemperatureCode(s.T)) return code;
  s.p = saturationPressure(s.T);
  return 0;
}

int modePSAT(Phase& s) {
  if (const int code = saturationPressureCode(s.p)) return code;
  s.T = std::min(saturationTemperature(s.p), kCriticalTemperature);
  return 0;
}

int modeSaturatedAtTemperature(Phase& s, bool liquid) {
  if (const int code = saturationTemperatureCode(s.T)) return code;
  return saturatedEnd(saturationAtTemperature(s.T), liquid, s);
}

int modeSaturatedAtPressure(Phase& s, bool liquid) {
  if (const int code = saturationPressureCode(s.p)) return code;
  return saturatedEnd(saturationAtPressure(s.p), liquid, s);
}

int modeHSATL(Phase& s) {
  const double h = s.h;
  const auto residual = [h](double T) {
    const auto sat = saturationAtTemperature(T);
    return sat ? sat->liquid.h - h : NAN;
  };
  const double lo = kLowestTemperature, hi = kCriticalTemperature;
  // The saturated liquid's enthalpy is close to 4.2 kJ/kg a kelvin above 273.15 K.
  const double start = std::clamp(kLowestTemperature + h / 4.2, lo + 1, hi - 1);
  const auto T = solveMonotoneSecant(residual, lo, hi, start, true);
  if (!T) return 4;
  const auto sat = saturationAtTemperature(*T);
  if (!sat) return 4;
  if (!closeTo(sat->liquid.h, h, kEnthalpyRounding)) return *T - lo < 1e-6 || hi - *T < 1e-6 ? 1 : 4;
  return saturatedEnd(sat, true, s);
}

}  // namespace tg::if97
