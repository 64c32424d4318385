// The modes given the pressure: PT, and PH, PS and PV, which find the
// temperature along the isobar by Newton steps on the basic equations
// (started from the backward equations in regions 1 and 2), or the wet
// state between the saturated ends below the critical pressure.
#include <algorithm>
#include <cmath>

#include "engineering/if97_backward.h"
#include "engineering/if97_basic.h"
#include "engineering/if97_modes.h"
#include "engineering/if97_solve.h"

namespace tg::if97 {

int temperatureCode(double T) { return T >= kLowestTemperature && T <= kHighestTemperature ? 0 : 1; }

int pressureCode(double p) { return p > 0 && p <= kHighestPressure ? 0 : 2; }

int modePT(Phase& s) {
  if (const int code = temperatureCode(s.T)) return code;
  if (const int code = pressureCode(s.p); code || s.p > highestPressure(s.T)) return 2;
  const auto state = stateAt(s.p, s.T);
  if (!state) return 4;
  s = phaseOf(*state);
  return 0;
}

namespace {

// The derivative of the given property along the isobar.
double alongIsobar(const Point& s, Given g) { return g == Given::Enthalpy ? s.hT : g == Given::Entropy ? s.sT : s.vT; }

// A start for the temperature: the backward equation of region 1 or 2 where
// there is one, else the middle of the bracket.
double startTemperature(double p, double value, Given given, bool liquid, double lo, double hi) {
  double t = 0.5 * (lo + hi);
  if (given == Given::Enthalpy) {
    t = liquid ? region1TemperatureFromEnthalpy(p, value) : region2TemperatureFromEnthalpy(p, value);
  } else if (given == Given::Entropy) {
    t = liquid ? region1TemperatureFromEntropy(p, value) : region2TemperatureFromEntropy(p, value);
  } else if (!liquid) {
    t = 1000 * p * value / kGasConstant;  // an ideal gas
  }
  return std::isfinite(t) ? std::clamp(t, lo, hi) : 0.5 * (lo + hi);
}

}  // namespace

int modeAlongIsobar(Phase& s, Given given) {
  if (const int code = pressureCode(s.p)) return code;
  const double p = s.p, value = propertyOf(s, given);
  double lo = kLowestTemperature, hi = p > kHighestRegion5Pressure ? kRegion25Temperature : kHighestTemperature;
  bool liquid = p >= kCriticalPressure;
  // Above 16.529 MPa the line of 623.15 K and the B23 boundary fence region
  // 3 off; a state outside it needs no saturated ends of region 3.
  bool beside3 = false;
  if (p > kRegion3LowestPressure) {
    if (value < propertyOf(region1(p, kRegion13Temperature), given)) {
      liquid = beside3 = true;
      hi = kRegion13Temperature;
    } else if (const double tb = b23Temperature(p); value > propertyOf(region2(p, tb), given)) {
      beside3 = true;
      liquid = false;
      lo = tb;
    }
  }
  if (!beside3 && p >= kLowestSaturationPressure && p < kCriticalPressure) {
    const auto sat = saturationAtPressure(p);
    if (!sat) return 4;
    const AgainstSaturation where = againstSaturation(*sat, given, value);
    if (where.wet) {
      s = *where.wet;
      return 0;
    }
    liquid = where.belowLiquid;
    (liquid ? hi : lo) = sat->liquid.T;
  }
  double hint = 0;
  const auto residual = [&](double T) {
    const auto state = stateAt(p, T, hint);
    if (!state) return Slope{NAN, 0};
    if (state->region == 3) hint = 1 / state->v;
    return Slope{propertyOf(*state, given) - value, alongIsobar(*state, given)};
  };
  const auto T = solveMonotone(residual, lo, hi, startTemperature(p, value, given, liquid, lo, hi), true,
                               roundingOf(value));
  if (!T) return 4;
  const auto state = stateAt(p, *T, hint);
  if (!state) return 4;
  if (!closeTo(propertyOf(*state, given), value, floorOf(given))) {
    // The isobar's end reached: the state would lie below 273.15 K or above the range.
    return *T - lo < 1e-6 || hi - *T < 1e-6 ? 1 : 4;
  }
  s = phaseOf(*state);
  return 0;
}

}  // namespace tg::if97
