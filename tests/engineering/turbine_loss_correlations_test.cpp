// Loss correlations. Expected values come from
// tests/engineering/turbine_reference_values.py.
#include "engineering/turbine_loss_correlations.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engineering/turbine_call.h"

namespace tg {
namespace {

using Kind = TurbineOutcome::Kind;

TEST(TurbineLossCorrelations, WorkedCasesAndBreakpoints) {
  testing::expectWorkedValues({
      // @GE_ML_A: cubic up to 110000, linear to 500000, a quadratic added above.
      {"ML_A 50000", "@GE_ML_A", {50000}, 189.630215, 1e-4},
      {"ML_A at 110000", "@GE_ML_A", {110000}, 390.5554694, 1e-4},
      {"ML_A just above 110000", "@GE_ML_A", {110001}, 390.5580599, 1e-4},
      {"ML_A 300000", "@GE_ML_A", {300000}, 883.58295, 1e-4},
      {"ML_A just below 500000", "@GE_ML_A", {499999}, 1402.556655, 1e-4},
      {"ML_A at 500000", "@GE_ML_A", {500000}, 1402.55925, 1e-4},
      {"ML_A 800000", "@GE_ML_A", {800000}, 2751.0237, 1e-3},
      // @GE_ML_B: linear below 500000, the same quadratic added from there.
      {"ML_B 300000", "@GE_ML_B", {300000}, 1066.0, 1e-4},
      {"ML_B just below 500000", "@GE_ML_B", {499999}, 1629.99718, 1e-4},
      {"ML_B at 500000", "@GE_ML_B", {500000}, 1630.0, 1e-4},
      {"ML_B 800000", "@GE_ML_B", {800000}, 3046.0, 1e-3},
      // Iterated losses; converged in three passes.
      {"GL_A 3600", "@GE_GL_A", {1000, 0, 1, 5000, 3600}, 42.50187205, 1e-4},
      {"GL_A 1800, lowered a", "@GE_GL_A", {1000, 0, 1, 5000, 1800}, 40.04643249, 1e-4},
      {"GL_B 3600", "@GE_GL_B", {1000, 0, 1, 5000, 3600}, 34.86173084, 1e-4},
      {"GL_B 1800, lowered a and its own b", "@GE_GL_B", {1000, 0, 1, 5000, 1800}, 32.90923204, 1e-4},
  });
}

TEST(TurbineLossCorrelations, Failures) {
  testing::expectFailures({
      {"GL_A speed 3000", "@GE_GL_A", {1000, 0, 1, 5000, 3000}, Kind::Error},
      {"GL_B speed 0", "@GE_GL_B", {1000, 0, 1, 5000, 0}, Kind::Error},
      // A negative quantity never meets the relative test: 50 passes, then an error.
      {"GL_A never converging", "@GE_GL_A", {0, 1000, 1, 5000, 3600}, Kind::Error},
      {"GL_B never converging", "@GE_GL_B", {0, 1000, 1, 5000, 3600}, Kind::Error},
      {"GL_A A3 = 0", "@GE_GL_A", {1000, 0, 0, 5000, 3600}, Kind::EvaluationError},
      {"GL_B A4 = 0", "@GE_GL_B", {1000, 0, 1, 0, 3600}, Kind::EvaluationError},
      {"GL_A A4 < 0", "@GE_GL_A", {1000, 0, 1, -5000, 1800}, Kind::EvaluationError},
      {"ML_A overflow", "@GE_ML_A", {3e38f}, Kind::EvaluationError},
  });
}

}  // namespace
}  // namespace tg
