// The turbine @functions by name: argument count and computation. Every
// computation runs under guardTurbine, which turns its faults into outcomes.
#include "engineering/turbine_functions.h"

#include "engineering/turbine_end_point.h"
#include "engineering/turbine_expansion_line.h"
#include "engineering/turbine_faults.h"
#include "engineering/turbine_loss_correlations.h"
#include "engineering/turbine_section_efficiency.h"

namespace tg {

namespace {

template <double (*Compute)(const TurbineCall&)>
TurbineOutcome guarded(const TurbineCall& call) {
  return guardTurbine(Compute, call);
}

constexpr TurbineFunction kTurbineFunctions[] = {
    {"@ELEP", 4, guarded<expansionLineEndPoint>},
    {"@UEEP", 6, guarded<usedEnergyEndPoint>},
    {"@GE_HPS1", 10, guarded<highPressureSectionEfficiency1>},
    {"@GE_HPS2", 8, guarded<highPressureSectionEfficiency2>},
    {"@GE_IPS", 4, guarded<intermediatePressureSectionEfficiency>},
    {"@GE_RHS", 6, guarded<reheatSectionEfficiency>},
    {"@GE_NON_RH", 9, guarded<nonReheatSectionEfficiency>},
    {"@GE_DELEP0", 2, guarded<endPointFromReference>},
    {"@GE_HPELH", 5, guarded<straightLineEnthalpy>},
    {"@GE_RHELH", 5, guarded<reheatLineEnthalpy>},
    {"@GE_NRHELH", 5, guarded<nonReheatLineEnthalpy>},
    {"@GE_ML_A", 1, guarded<lossCorrelationMLA>},
    {"@GE_ML_B", 1, guarded<lossCorrelationMLB>},
    {"@GE_GL_A", 5, guarded<lossCorrelationGLA>},
    {"@GE_GL_B", 5, guarded<lossCorrelationGLB>},
};

}  // namespace

const TurbineFunction* findTurbineFunction(std::string_view name) {
  for (const TurbineFunction& function : kTurbineFunctions) {
    if (function.name == name) return &function;
  }
  return nullptr;
}

}  // namespace tg
