// The basic equations of IAPWS-IF97, in SI units: the Gibbs functions of
// regions 1, 2 and 5 at (p, T), the Helmholtz function of region 3 at
// (rho, T), the saturation line of region 4 and the boundary B23 between
// regions 2 and 3. Each equation outside its region is evaluated all the
// same (the inverse modes step across boundaries); which region a state
// lies in is if97_regions.h's business.
#pragma once

#include "engineering/if97_point.h"

namespace tg::if97 {

Point region1(double p, double T);
Point region2(double p, double T);
Point region5(double p, double T);
DensityPoint region3(double rho, double T);

// Region 2's ideal-gas part alone: the entropy of steam as an ideal gas,
// which the residual part changes by less than 1e-4 kJ/(kg K) at 1 kPa.
double region2IdealGasEntropy(double p, double T);

// Region 4: the saturation pressure from 273.15 K to the critical point and
// its inverse from 611.213 Pa to the critical pressure.
double saturationPressure(double T);
double saturationTemperature(double p);

// The B23 boundary from 623.15 K (16.529 MPa) to 863.15 K (100 MPa).
double b23Pressure(double T);
double b23Temperature(double p);

}  // namespace tg::if97
