// Placing a given property against the saturated vapour and liquid at one
// pressure and temperature, and the lever rule for wet steam.
#pragma once

#include "engineering/steam_modes.h"
#include "engineering/steam_saturation.h"

namespace tg {

enum class GivenProperty { H, S, V };

enum class Side { Vapour, Liquid, TwoPhase, Failed };

// Finds the saturated vapour at (P, T) of the state and, unless the given
// property lies above the vapour value, the saturated liquid, and keeps them
// in the call. On the vapour or liquid side it only sets X (0 or 1) and says
// which; inside the dome it writes the lever-rule result. P and T are left
// as they are.
Side placeOnSaturation(SteamCall& c, GivenProperty given);

// Wet steam between `vapour` and `liquid` for the given property: X and the
// two properties that were not given.
void twoPhaseResult(SteamState& state, const PhaseValues& vapour, const PhaseValues& liquid,
                    GivenProperty given);

}  // namespace tg
