// The modes given the temperature besides h, s or v: TH, TS and TV find the
// pressure along the isotherm by Newton steps in ln p on the basic
// equations, or the wet state between the saturated ends below Tc.
#include <algorithm>
#include <cmath>

#include "engineering/if97_basic.h"
#include "engineering/if97_modes.h"
#include "engineering/if97_solve.h"

namespace tg::if97 {
namespace {

// Far below any pressure a steam table reaches; region 2 holds down to it.
constexpr double kLowestPressure = 1e-8;  // MPa

// The searched quantity: h or s, or the density for a given volume, which
// is closer to linear in p.
double searched(const Point& s, Given g) { return g == Given::Volume ? 1 / s.v : propertyOf(s, g); }

// Its derivative in ln p along the isotherm.
double alongIsotherm(const Point& s, Given g) {
  switch (g) {
    case Given::Enthalpy:
      return s.p * s.hp;
    case Given::Entropy:
      return s.p * s.sp;
    case Given::Volume:
      break;
  }
  return -s.p * s.vp / (s.v * s.v);
}

}  // namespace

int modeAlongIsotherm(Phase& s, Given given) {
  if (const int code = temperatureCode(s.T)) return code;
  const double T = s.T, value = propertyOf(s, given);
  const double target = given == Given::Volume ? 1 / value : value;
  if (!(target > 0) && given == Given::Volume) return 4;
  double lo = std::log(kLowestPressure), hi = std::log(highestPressure(T));
  if (T < kCriticalTemperature) {
    const auto sat = saturationAtTemperature(T);
    if (!sat) return 4;
    const AgainstSaturation where = againstSaturation(*sat, given, value);
    if (where.wet) {
      s = *where.wet;
      return 0;
    }
    (where.belowLiquid ? lo : hi) = std::log(sat->liquid.p);
  }
  double hint = given == Given::Volume ? target : 0;
  // The direction along the isotherm: s falls and the density rises with p;
  // h falls for a vapour and may rise for a cold liquid, as the first point
  // tells.
  std::optional<bool> increasing;
  if (given != Given::Enthalpy) increasing = given == Given::Volume;
  // exp(log(p)) may come out a rounding above p.
  const double highest = highestPressure(T);
  const auto pressure = [highest](double lnp) { return std::min(std::exp(lnp), highest); };
  const auto residual = [&](double lnp) {
    const auto state = stateAt(pressure(lnp), T, hint);
    if (!state) return Slope{NAN, 0};
    if (state->region == 3) hint = 1 / state->v;
    const double slope = alongIsotherm(*state, given);
    if (!increasing) increasing = slope > 0;
    return Slope{searched(*state, given) - target, slope};
  };
  double start = 0.5 * (lo + hi);
  if (given == Given::Volume) start = std::log(kGasConstant * T * target / 1000);
  if (const auto first = residual(std::clamp(start, lo, hi)); std::isnan(first.value)) return 4;
  const auto lnp = solveMonotone(residual, lo, hi, std::clamp(start, lo, hi), *increasing, roundingOf(target));
  if (!lnp) return 4;
  const auto state = stateAt(pressure(*lnp), T, hint);
  if (!state) return 4;
  if (!closeTo(searched(*state, given), target, floorOf(given))) return *lnp >= hi - 1e-9 ? 2 : 4;
  s = phaseOf(*state);
  return 0;
}

}  // namespace tg::if97
