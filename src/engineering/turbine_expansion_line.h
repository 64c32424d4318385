// @GE_HPELH, @GE_RHELH and @GE_NRHELH: the enthalpy at a pressure on an
// expansion line through two states of the enthalpy-entropy plane, found by
// secant iteration on the steam routine.
#pragma once

#include "engineering/turbine_functions.h"

namespace tg {

double straightLineEnthalpy(const TurbineCall& call);   // @GE_HPELH
double reheatLineEnthalpy(const TurbineCall& call);     // @GE_RHELH, curve constant 650
double nonReheatLineEnthalpy(const TurbineCall& call);  // @GE_NRHELH, curve constant 450

}  // namespace tg
