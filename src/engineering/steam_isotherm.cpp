// Landmarks of the equation's isotherms inside the saturation dome, read off
// a scan of the equation (steam_isotherm_test.cpp holds them to it).
#include "engineering/steam_isotherm.h"

#include "engineering/steam_saturation.h"
#include "engineering/steam_start_estimates.h"

namespace tg {
namespace {

// Below it the floor of the liquid branch comes from the liquid density
// estimate, above it from the critical density.
constexpr double kNearCriticalFloorTemperature = 690;  // deg F
constexpr double kFloorFraction = 0.7;
constexpr double kAboveEveryFloor = 0.71;  // the estimate is at most 1.0004 g/cm3, at 30 F

constexpr double kSpuriousStretchTemperature = 570;  // deg F, none at or above
// Densities between the end of the vapour branch and the spurious stretch.
constexpr double kAboveVapourBranch = 0.15;  // g/cm3
constexpr double kAboveVapourBranchBelowFreezing = 0.04;

}  // namespace

double liquidBranchFloor(double tk) {
  const double t = fahrenheitFromKelvin(tk);
  if (t >= kNearCriticalFloorTemperature) return kEquationCriticalDensity;
  return kFloorFraction * kDensityTimesVolume / saturatedLiquidVolume(t);
}

bool onSpuriousStretch(const EquationState& e) {
  // Most states are ruled out by their density alone; the final check of
  // every call comes here.
  if (!(e.rho > kAboveVapourBranchBelowFreezing && e.rho < kAboveEveryFloor)) return false;
  const double t = fahrenheitFromKelvin(e.tk);
  if (t >= kSpuriousStretchTemperature) return false;
  const double lowest = t >= kFreezingPoint ? kAboveVapourBranch : kAboveVapourBranchBelowFreezing;
  return e.rho > lowest && e.rho < liquidBranchFloor(e.tk);
}

}  // namespace tg
