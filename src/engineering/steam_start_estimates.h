// Rough correlations that start the Newton iterations of the steam modes,
// in the interface units (psia, deg F, BTU/lb, BTU/(lb deg F), ft3/lb) unless
// a name says kelvin or density. They only need to land in the basin of the
// right root; the equation does the rest.
#pragma once

namespace tg {

// A density in g/cm3 with a temperature in deg F.
struct StartPoint {
  double rho = 0;
  double t = 0;
};

// Saturation temperature estimate for a pressure, or for its logarithm.
double saturationTemperatureEstimate(double p);
double saturationTemperatureEstimateOfLog(double lnP);
// Saturated-liquid volume v_f(T).
double saturatedLiquidVolume(double t);
// Liquid density from the absolute temperature (up to the critical point).
double liquidDensity(double tk);
// Vapour density on the saturation line for a pressure and its tau.
double vapourDensityFromPressure(double p, double tau);

StartPoint vapourStartPH(double p, double h);
double liquidKelvinFromEnthalpy(double h);
StartPoint vapourStartPS(double p, double s);
double liquidKelvinFromEntropy(double s);
double vapourTemperatureFromEnthalpy(double h);
double vapourDensityFromEntropy(double t, double s);
double vapourTemperatureFromEntropyVolume(double s, double v);
double liquidVolumeFromTemperature(double t);
double liquidTemperatureFromVolume(double v);
double vapourDensityFromTemperature(double t, double tau);
double liquidTemperatureFromEnthalpyHSATL(double h);

}  // namespace tg
