// @ELEP, @UEEP and @GE_DELEP0: expansion-line end points, with and without
// the exhaust loss. Each returns the end-point enthalpy in BTU/lb or throws
// a TurbineFault.
#pragma once

#include "engineering/turbine_functions.h"

namespace tg {

double expansionLineEndPoint(const TurbineCall& call);  // @ELEP
double usedEnergyEndPoint(const TurbineCall& call);     // @UEEP
double endPointFromReference(const TurbineCall& call);  // @GE_DELEP0

}  // namespace tg
