// The fundamental equation of state of water and steam: a Helmholtz function
// of density and inverse temperature with its derivatives, in the internal
// units (g/cm3, 1000/K, bar, J/g, J/(g K)). The iterations that find a
// density and temperature live in steam_newton.h; the conversion to the
// interface units is `stateOutputs`.
#pragma once

#include "engineering/steam_properties.h"

namespace tg {

// Unit conversions between the interface and the equation.
inline constexpr double kPsiaPerBar = 14.50377;
inline constexpr double kBtuPerLbPerJPerG = 2.326;           // h = 2.326 H
inline constexpr double kBtuPerLbFPerJPerGK = 4.1868;        // s = 4.1868 S
inline constexpr double kDensityTimesVolume = 0.01601845;    // rho = 0.01601845 / V
inline constexpr double kGasConstant = 0.46151;              // J/(g K)

inline double kelvinFromFahrenheit(double t) { return (t - 32) / 1.8 + 273.15; }
inline double fahrenheitFromKelvin(double tk) { return 1.8 * tk - 459.67; }
inline double inverseTemperature(double fahrenheit) { return 1000 / kelvinFromFahrenheit(fahrenheit); }

// One evaluation of the equation at (rho, tau).
struct EquationState {
  double rho = 0, tau = 0, tk = 0;
  double q = 0, qTau = 0, qTauTau = 0, qRho = 0, qRhoRho = 0, qRhoTau = 0;
  double psi0 = 0, tkDpsi0 = 0, tk2D2psi0 = 0;  // psi0, T dpsi0/dT, T^2 d2psi0/dT2
  double p = 0, dpDrho = 0, dpDtau = 0;          // bar
  double h = 0, s = 0;                           // h with the equation's own pv
  double dhDrho = 0, dhDtau = 0, dsDrho = 0, dsDtau = 0;
};

EquationState evaluateState(double rho, double tau);

// Enthalpy with the pv term taken from a given pressure instead of the
// equation's: the saturated states and "PH" measure it this way.
double enthalpyAtPressure(const EquationState& e, double pBar);

// Writes P, T, H, S and V of the evaluated state (P is the equation's).
void stateOutputs(const EquationState& e, SteamState& state);

// Double to single without undefined behaviour: out-of-range values become
// infinities, which the plausibility check then refuses.
float toSingle(double x);

}  // namespace tg
