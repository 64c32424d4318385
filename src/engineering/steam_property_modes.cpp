// Modes given two of H, S and V: "HS" by the two-variable Newton with a
// density guard, "HV" and "SV" by a Newton on temperature at the given
// density. All three are single-phase.
#include "engineering/steam_modes.h"
#include "engineering/steam_start_estimates.h"

namespace tg {

bool modeHS(SteamCall& c) {
  const float h = c.state.H, s = c.state.S;
  double rho = 0, tau = 0;
  if (h >= 1205.0f || s >= 1.2f) {
    const double t = vapourTemperatureFromEnthalpy(h);
    rho = vapourDensityFromEntropy(t, s);
    tau = inverseTemperature(t);
  } else {
    const double tk = liquidKelvinFromEnthalpy(h);
    rho = liquidDensity(tk);
    tau = 1000 / tk;
  }
  const double hTarget = kBtuPerLbPerJPerG * double(h), sTarget = kBtuPerLbFPerJPerGK * double(s);
  return c.finish(solvePair(c.equation, rho, tau, true, [&](const EquationState& e) {
    return std::pair{entropyRow(e, sTarget), enthalpyRow(e, hTarget)};
  }));
}

namespace {

template <class RowOf>
bool temperatureAtVolume(SteamCall& c, double tk, RowOf rowOf) {
  return c.finish(solveInverseTemperature(c.equation, kDensityTimesVolume / c.state.V, 1000 / tk, rowOf));
}

}  // namespace

bool modeHV(SteamCall& c) {
  const float h = c.state.H;
  const double tk =
      h >= 1205.0f ? kelvinFromFahrenheit(vapourTemperatureFromEnthalpy(h)) : liquidKelvinFromEnthalpy(h);
  const double target = kBtuPerLbPerJPerG * double(h);
  return temperatureAtVolume(c, tk, [target](const EquationState& e) { return enthalpyRow(e, target); });
}

bool modeSV(SteamCall& c) {
  const float s = c.state.S, v = c.state.V;
  const double t = v > 0.05f ? vapourTemperatureFromEntropyVolume(s, v) : liquidTemperatureFromVolume(v);
  const double target = kBtuPerLbFPerJPerGK * double(s);
  return temperatureAtVolume(c, kelvinFromFahrenheit(t),
                             [target](const EquationState& e) { return entropyRow(e, target); });
}

}  // namespace tg
