// Modes with a given temperature: "TH" and "TS" place the given property
// against the saturation line and otherwise iterate on density at the given
// temperature (bracketed: on density within the side the placement chose);
// "TV" is one evaluation.
#include "engineering/steam_bracketed.h"
#include "engineering/steam_modes.h"
#include "engineering/steam_phase.h"
#include "engineering/steam_saturation.h"
#include "engineering/steam_start_estimates.h"

namespace tg {
namespace {

// The densities a state of the call's temperature can have on one side of
// the saturation line: from a vapour at a hundredth of the lowest searched
// pressure to the saturated vapour (a little beyond, against rounding), or
// from the saturated liquid to the highest searched pressure; above the
// critical temperature the whole isotherm.
struct DensityRange {
  double lo = 0, hi = 0;
};

std::optional<DensityRange> sideOfIsotherm(SteamCall& c, double tau, bool vapour) {
  constexpr double kMargin = 1e-4;
  const double tk = 1000 / tau;
  const bool supercritical = c.state.T > kCriticalTemperature;
  DensityRange range;
  if (vapour) {
    range.lo = idealGasDensity(kLowestSearchPressure / 100 / kPsiaPerBar, tk);
  } else {
    range.lo = kDensityTimesVolume / c.liquidVolume * (1 - kMargin);
  }
  if (vapour && !supercritical) {
    range.hi = kDensityTimesVolume / c.vapourVolume * (1 + kMargin);
  } else {
    const auto dense = densityAt(c.equation, kHighestSearchPressure / kPsiaPerBar, tau, Branch::Liquid);
    if (!dense) return std::nullopt;
    range.hi = *dense;
  }
  return range;
}

// Density Newton at the given temperature from `rho`, holding H or S;
// bracketed, on density over the side's part of the isotherm.
bool densityAtTemperature(SteamCall& c, GivenProperty given, bool vapour, double rho) {
  const double tau = inverseTemperature(c.state.T);
  const double h = kBtuPerLbPerJPerG * double(c.state.H);
  const double s = kBtuPerLbFPerJPerGK * double(c.state.S);
  const auto rowOf = [&](const EquationState& e) {
    return given == GivenProperty::H ? enthalpyRow(e, h) : entropyRow(e, s);
  };
  if (c.bracketed) {
    const std::optional<DensityRange> range = sideOfIsotherm(c, tau, vapour);
    if (!range) return false;
    const auto at = [&](double x) { return residualInDensity(c.equation, x, tau, rowOf); };
    return c.finish(bracketedRoot(at, range->lo, range->hi, c.tolerance, rho).has_value());
  }
  const bool solved = solveDensity(c.equation, rho, tau, false, rowOf);
  return c.finish(solved);
}

bool vapourSide(SteamCall& c, GivenProperty given) {
  const float t = c.state.T;
  const double rho = given == GivenProperty::H ? vapourDensityFromTemperature(t, inverseTemperature(t))
                                               : vapourDensityFromEntropy(t, c.state.S);
  return densityAtTemperature(c, given, true, rho);
}

bool liquidSide(SteamCall& c, GivenProperty given) {
  return densityAtTemperature(c, given, false, kDensityTimesVolume / liquidVolumeFromTemperature(c.state.T));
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
