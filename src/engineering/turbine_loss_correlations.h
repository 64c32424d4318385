// @GE_ML_A and @GE_ML_B, loss correlations of one argument, and @GE_GL_A and
// @GE_GL_B, loss correlations solved by fixed-point iteration against the
// quantity they reduce.
#pragma once

#include "engineering/turbine_functions.h"

namespace tg {

double lossCorrelationMLA(const TurbineCall& call);
double lossCorrelationMLB(const TurbineCall& call);
double lossCorrelationGLA(const TurbineCall& call);
double lossCorrelationGLB(const TurbineCall& call);

}  // namespace tg
