// The modes of the IF97 steam routine over one state in SI units (MPa, K,
// m3/kg, kJ/kg, kJ/(kg K)). A mode reads the given fields, writes every
// field it finds and returns the result code: 0, 1 a temperature outside
// the range, 2 a pressure outside it, 4 no state found. The entry with the
// interface units and the table of mode texts is if97_steam.cpp.
#pragma once

#include <cmath>
#include <optional>

#include "engineering/if97_regions.h"

namespace tg::if97 {

struct Phase {
  double p = 0, T = 0, v = 0, h = 0, s = 0;
  double x = 0;  // liquid fraction: 0 vapour or above Tc, 1 liquid, between in the dome
};

inline Phase phaseOf(const Point& s) { return {s.p, s.T, s.v, s.h, s.s, singlePhaseLiquidFraction(s.p, s.T)}; }

// The wet state of liquid fraction x on the saturation line (lever rule).
inline Phase wetPhase(const Saturation& sat, double x) {
  const Point &f = sat.liquid, &g = sat.vapour;
  return {g.p, g.T, g.v - (g.v - f.v) * x, g.h - (g.h - f.h) * x, g.s - (g.s - f.s) * x, x};
}

// Which property a mode is given besides p or T.
enum class Given { Enthalpy, Entropy, Volume };

inline double propertyOf(const Point& s, Given g) { return g == Given::Enthalpy ? s.h : g == Given::Entropy ? s.s : s.v; }
inline double propertyOf(const Phase& s, Given g) { return g == Given::Enthalpy ? s.h : g == Given::Entropy ? s.s : s.v; }

// Where a given h, s or v lies against the saturated ends (each rises from
// liquid to vapour): below the liquid's, above the vapour's, or between
// them, with the wet state it names.
struct AgainstSaturation {
  bool belowLiquid = false;
  std::optional<Phase> wet;
};

inline AgainstSaturation againstSaturation(const Saturation& sat, Given given, double value) {
  const double f = propertyOf(sat.liquid, given), g = propertyOf(sat.vapour, given);
  if (value >= f && value <= g) return {false, wetPhase(sat, (g - value) / (g - f))};
  return {value < f, std::nullopt};
}

// An iteration's end reproduces the given value: within a few roundings,
// for the iterations' own test, or to 1e-10 for the final check. Near 0,
// where h and s pass at 273.16 K, the final check allows what rounding
// leaves there: h is the difference of terms of some 1000 kJ/kg, its
// rounding near 1e-12 kJ/kg.
inline constexpr double kEnthalpyRounding = 1e-11;  // kJ/kg
inline double roundingOf(double given) { return 1e-14 * std::abs(given) + 1e-14; }
inline bool closeTo(double found, double given, double floor = 1e-12) {
  return std::abs(found - given) <= 1e-10 * std::abs(given) + floor;
}
inline double floorOf(Given g) { return g == Given::Enthalpy ? kEnthalpyRounding : 1e-12; }

// The highest pressure of the range at T.
inline double highestPressure(double T) { return T > kRegion25Temperature ? kHighestRegion5Pressure : kHighestPressure; }

// A given temperature or pressure inside the range, else its code.
int temperatureCode(double T);
int pressureCode(double p);

// Modes over (p, T), and along an isobar (if97_isobar_modes.cpp).
int modePT(Phase& s);
int modeAlongIsobar(Phase& s, Given given);

// Along an isotherm (if97_isotherm_modes.cpp).
int modeAlongIsotherm(Phase& s, Given given);

// Two of h, s, v (if97_pair_modes.cpp).
int modeHS(Phase& s);
int modeHV(Phase& s);
int modeSV(Phase& s);

// The saturation line (if97_saturation_modes.cpp): TSAT and PSAT write p or
// T alone; the others the whole saturated state.
int modeTSAT(Phase& s);
int modePSAT(Phase& s);
int modeSaturatedAtTemperature(Phase& s, bool liquid);
int modeSaturatedAtPressure(Phase& s, bool liquid);
int modeHSATL(Phase& s);

}  // namespace tg::if97
