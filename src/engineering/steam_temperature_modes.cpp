// Modes with a given temperature: "TH" and "TS" place the given property
// against the saturation line and otherwise iterate on density at the given
// temperature; "TV" is one evaluation.
#include "engineering/steam_modes.h"
#include "engineering/steam_phase.h"
#include "engineering/steam_saturation.h"
#include "engineering/steam_start_estimates.h"

namespace tg {
namespace {

// Density Newton at the given temperature from `rho`, holding H or S.
bool densityAtTemperature(SteamCall& c, GivenProperty given, double rho) {
  const double tau = inverseTemperature(c.state.T);
  const double h = kBtuPerLbPerJPerG * double(c.state.H);
  const double s = kBtuPerLbFPerJPerGK * double(c.state.S);
  const bool solved = solveDensity(c.equation, rho, tau, false, [&](const EquationState& e) {
    return given == GivenProperty::H ? enthalpyRow(e, h) : entropyRow(e, s);
  });
  return c.finish(solved);
}

bool vapourSide(SteamCall& c, GivenProperty given) {
  const float t = c.state.T;
  const double rho = given == GivenProperty::H ? vapourDensityFromTemperature(t, inverseTemperature(t))
                                               : vapourDensityFromEntropy(t, c.state.S);
  return densityAtTemperature(c, given, rho);
}

bool liquidSide(SteamCall& c, GivenProperty given) {
  return densityAtTemperature(c, given, kDensityTimesVolume / liquidVolumeFromTemperature(c.state.T));
}

bool temperatureAnd(SteamCall& c, GivenProperty given) {
  if (c.state.T > kCriticalTemperature) return vapourSide(c, given);
  c.state.P = saturationPressure(c.state.T, c.state.errorCode);
  switch (placeOnSaturation(c, given)) {
    case Side::Vapour:
      return vapourSide(c, given);
    case Side::Liquid:
      return liquidSide(c, given);
    case Side::TwoPhase:
      return true;
    case Side::Failed:
      break;
  }
  return false;
}

}  // namespace

bool modeTH(SteamCall& c) { return temperatureAnd(c, GivenProperty::H); }
bool modeTS(SteamCall& c) { return temperatureAnd(c, GivenProperty::S); }

bool modeTV(SteamCall& c) {
  return c.finish(c.equation.evaluate(kDensityTimesVolume / c.state.V, inverseTemperature(c.state.T)));
}

}  // namespace tg
