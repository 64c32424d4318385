// The section efficiencies in percent: @GE_HPS1, @GE_HPS2, @GE_IPS, @GE_RHS
// and @GE_NON_RH. Each is a base efficiency times one plus a sum of
// correction terms; none needs steam properties.
#pragma once

#include "engineering/turbine_functions.h"

namespace tg {

double highPressureSectionEfficiency1(const TurbineCall& call);         // @GE_HPS1
double highPressureSectionEfficiency2(const TurbineCall& call);         // @GE_HPS2
double intermediatePressureSectionEfficiency(const TurbineCall& call);  // @GE_IPS
double reheatSectionEfficiency(const TurbineCall& call);                // @GE_RHS
double nonReheatSectionEfficiency(const TurbineCall& call);             // @GE_NON_RH

// The shared pieces, exposed for their own tests.
double efficiencyFactorF(double r, double b, double g, double j);
double efficiencyCorrectionK(double x, double y, double z);

}  // namespace tg
