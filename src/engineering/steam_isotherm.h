// The shape of the fundamental equation's isotherms below the critical
// temperature, where the saturation dome lies between a vapour branch and a
// liquid branch: where the liquid branch starts, and the stable stretch the
// equation has inside the dome that no steam has. The searches along an
// isotherm are in steam_bracketed.h.
#pragma once

#include "engineering/steam_equation.h"

namespace tg {

// A density below the liquid branch of the isotherm at tk, above which
// nothing else is stable. Below 690 F it is seven tenths of the estimated
// saturated-liquid density: inside the dome the equation has a spurious
// stable stretch up to about half of it. Nearer the critical point, where
// the estimate is poor, it is the critical density.
double liquidBranchFloor(double tk);

// Below 570 F that spurious stretch lies between the end of the vapour
// branch (below 0.1 g/cm3) and the floor of the liquid branch, from 0.18
// g/cm3 up (from 0.05 just below 32 F). A state on it is no state of steam,
// although its pressure rises with its density.
bool onSpuriousStretch(const EquationState& e);

}  // namespace tg
