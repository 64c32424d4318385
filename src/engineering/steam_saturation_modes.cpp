// Modes on the saturation line: the saturation pair alone, the saturated
// vapour or liquid of a temperature or pressure, and the saturated liquid of
// an enthalpy.
#include <cmath>

#include "engineering/steam_modes.h"
#include "engineering/steam_saturation.h"
#include "engineering/steam_start_estimates.h"

namespace tg {
namespace {

// Saturated vapour or liquid at the state's (P, T); the outputs are the
// equation's at the converged density.
bool saturatedEnd(SteamCall& c, DensityStart start) {
  const bool found = saturatedDensity(c.equation, c.state.P, c.state.T, start);
  if (found) c.state.X = liquidFraction(start);
  return c.finish(found);
}

bool fromTemperature(SteamCall& c, DensityStart start) {
  c.state.P = saturationPressure(c.state.T, c.state.errorCode);
  return saturatedEnd(c, start);
}

bool fromPressure(SteamCall& c, DensityStart start) {
  c.state.T = saturationTemperature(c.state.P, c.state.errorCode);
  return saturatedEnd(c, start);
}

}  // namespace

bool modeTSAT(SteamCall& c) {
  c.state.P = saturationPressure(c.state.T, c.state.errorCode);
  return true;
}

bool modePSAT(SteamCall& c) {
  c.state.T = saturationTemperature(c.state.P, c.state.errorCode);
  return true;
}

bool modeTSATV(SteamCall& c) { return fromTemperature(c, DensityStart::Vapour); }
bool modePSATV(SteamCall& c) { return fromPressure(c, DensityStart::Vapour); }
bool modeTSATL(SteamCall& c) { return fromTemperature(c, DensityStart::SaturatedLiquid); }
bool modePSATL(SteamCall& c) { return fromPressure(c, DensityStart::SaturatedLiquid); }

// Newton on tau along the saturated-liquid line. Each pass finds the
// saturated liquid of the current temperature and corrects tau by the
// enthalpy error over dh/dtau at constant density. The target is the given H,
// kept aside: the state's H is an output.
bool modeHSATL(SteamCall& c) {
  SteamState& s = c.state;
  const double target = kBtuPerLbPerJPerG * double(s.H);
  double tau = inverseTemperature(liquidTemperatureFromEnthalpyHSATL(s.H));
  double step = 0;
  for (;;) {
    tau -= step;
    s.T = toSingle(fahrenheitFromKelvin(1000 / tau));
    s.X = 1;
    s.P = saturationPressure(s.T, s.errorCode);
    if (!saturatedDensity(c.equation, s.P, s.T, DensityStart::SaturatedLiquid)) return false;
    const EquationState& e = c.equation.last();
    step = (enthalpyAtPressure(e, s.P / kPsiaPerBar) - target) / e.dhDtau;
    if (stepIsSmall(step, tau)) return c.finish(true);
  }
}

}  // namespace tg
