// The steam states the turbine functions ask for. Any failure of the steam
// routine is an error of the calling function; a non-finite state is an
// evaluation error.
#pragma once

#include "engineering/steam_properties.h"

namespace tg {

SteamState turbineSteamPT(double pressure, double temperature);
SteamState turbineSteamPH(double pressure, double enthalpy);
SteamState turbineSteamPS(double pressure, double entropy);
SteamState turbineSaturatedVapour(double pressure);
SteamState turbineSaturatedLiquid(double pressure);

}  // namespace tg
