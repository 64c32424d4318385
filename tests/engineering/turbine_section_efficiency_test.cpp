// Section efficiencies. Expected values come from
// tests/engineering/turbine_reference_values.py, a separate transcription of
// the correlations in Python (double precision on the single inputs).
#include "engineering/turbine_section_efficiency.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engineering/turbine_call.h"

namespace tg {
namespace {

using testing::turbineValue;
using Kind = TurbineOutcome::Kind;

TEST(TurbineSectionEfficiency, WorkedCases) {
  testing::expectWorkedValues({
      // HP section of a 2400 psia unit at design flow; selector 0, 1 and 1.7.
      {"HPS1 no factor", "@GE_HPS1", {3, 4.5e6, 2400, 0, 4.5e6, 0.3, 600, 40, 1.2, 0}, 83.39242951},
      {"HPS1 factor F", "@GE_HPS1", {3, 4.5e6, 2400, 0, 4.5e6, 0.3, 600, 40, 1.2, 1}, 82.66715593},
      {"HPS1 part load", "@GE_HPS1", {3, 3.6e6, 2400, 0, 4.5e6, 0.3, 600, 40, 1.2, 1.7}, 79.80522526},
      // HP section, second form: any non-zero A8 applies F.
      {"HPS2 no factor", "@GE_HPS2", {2, 2400, 3.2e6, 0.95, 600, 1, 1.2, 0}, 80.96319234},
      {"HPS2 factor F", "@GE_HPS2", {2, 2400, 3.2e6, 0.95, 600, 1, 1.2, 0.5}, 80.10507978},
      {"HPS2 negative A8", "@GE_HPS2", {2, 2400, 3.2e6, 0.95, 600, 1, 1.2, -1}, 80.10507978},
      // IP section with a pressure ratio of 550/150.
      {"IPS", "@GE_IPS", {4e6, 1.5, 550, 150}, 91.05158850},
      // Reheat section at both speeds.
      {"RHS 3600", "@GE_RHS", {1, 3e6, 4, 1250, 2, 3600}, 90.33724023},
      {"RHS 1800", "@GE_RHS", {1, 3e6, 4, 1250, 2, 1800}, 91.33956792},
      // Table K's bound on Y applies only above Z = 2.041.
      {"RHS Y bounded", "@GE_RHS", {1, 3e6, 4, 1600, 2.5, 3600}, 90.13561553},
      {"RHS Y not bounded at 2.041", "@GE_RHS", {1, 3e6, 4, 1600, 2.041, 3600}, 38.21592362},
      // A3 = 1: K is the fixed 28.23225 whatever A4 and A5 are.
      {"RHS A3 = 1", "@GE_RHS", {1, 3e6, 1, 1600, 2.5, 3600}, 117.49473709},
      {"RHS A3 = 1, other A4, A5", "@GE_RHS", {1, 3e6, 1, 900, 1, 3600}, 117.49473709},
      // Non-reheat section at 90% flow: selector 0 applies the cubic in r, 1 does not.
      {"NON_RH cubic factor", "@GE_NON_RH", {1, 8, 1250, 2, 0.9e6, 1e6, 1.5, 0.5, 0}, 82.41120360},
      {"NON_RH plain", "@GE_NON_RH", {1, 8, 1250, 2, 0.9e6, 1e6, 1.5, 0.5, 1}, 82.68836259},
      {"NON_RH selector 1.9", "@GE_NON_RH", {1, 8, 1250, 2, 0.9e6, 1e6, 1.5, 0.5, 1.9}, 82.68836259},
  }, 2e-5);
}

TEST(TurbineSectionEfficiency, SpeedChangesOnlyTheReheatBase) {
  const float at3600 = turbineValue("@GE_RHS", {1, 3e6, 4, 1250, 2, 3600});
  const float at1800 = turbineValue("@GE_RHS", {1, 3e6, 4, 1250, 2, 1800});
  EXPECT_NEAR(at1800 / at3600, 92.95 / 91.93, 1e-6);
}

TEST(TurbineSectionEfficiency, SharedFactorAndCorrection) {
  EXPECT_NEAR(efficiencyFactorF(0.8, 1.2, 600, 2400), 0.98369615, 1e-8);
  EXPECT_NEAR(efficiencyCorrectionK(4, 1250, 2), -1.30924556, 1e-7);
  // Within 1e-5 of x = 0 the table gives way to its origin value.
  EXPECT_DOUBLE_EQ(efficiencyCorrectionK(1.00001, 500, 3), 28.23225);
}

TEST(TurbineSectionEfficiency, SelectorsAndFaults) {
  testing::expectFailures({
      // Selectors: integer part neither 0 nor 1, or a speed of neither 1800 nor 3600.
      {"HPS1 selector 2", "@GE_HPS1", {3, 4.5e6, 2400, 0, 4.5e6, 0.3, 600, 40, 1.2, 2}, Kind::Error},
      {"HPS1 selector -0.5", "@GE_HPS1", {3, 4.5e6, 2400, 0, 4.5e6, 0.3, 600, 40, 1.2, -0.5}, Kind::Error},
      {"NON_RH selector 2", "@GE_NON_RH", {1, 8, 1250, 2, 0.9e6, 1e6, 1.5, 0.5, 2}, Kind::Error},
      {"RHS speed 3000", "@GE_RHS", {1, 3e6, 4, 1250, 2, 3000}, Kind::Error},
      // Zero divisors and logarithms of non-positive numbers.
      {"HPS1 A3 = 0", "@GE_HPS1", {3, 4.5e6, 0, 0, 4.5e6, 0.3, 600, 40, 1.2, 0}, Kind::EvaluationError},
      {"HPS1 A5 = 0", "@GE_HPS1", {3, 4.5e6, 2400, 0, 0, 0.3, 600, 40, 1.2, 0}, Kind::EvaluationError},
      {"HPS1 A7 = 0", "@GE_HPS1", {3, 4.5e6, 2400, 0, 4.5e6, 0.3, 0, 40, 1.2, 0}, Kind::EvaluationError},
      {"HPS2 A6 = 0", "@GE_HPS2", {2, 2400, 3.2e6, 0.95, 600, 0, 1.2, 0}, Kind::EvaluationError},
      {"HPS2 A4 < 0", "@GE_HPS2", {2, 2400, 3.2e6, -0.95, 600, 1, 1.2, 0}, Kind::EvaluationError},
      {"IPS A3/A4 below 0.3", "@GE_IPS", {4e6, 1.5, 20, 100}, Kind::EvaluationError},
      {"IPS A3/A4 = 1.3", "@GE_IPS", {4e6, 1.5, 13, 10}, Kind::EvaluationError},
      // Typed limits reach the correlation as singles: .3 and 1.3 are not
      // exact there, and must still be faults, not huge efficiencies.
      {"IPS A3 = .3 typed", "@GE_IPS", {4e6, 1.5, 0.3f, 1}, Kind::EvaluationError},
      {"IPS A3 = 1.3 typed", "@GE_IPS", {4e6, 1.5, 1.3f, 1}, Kind::EvaluationError},
      {"IPS A1 = 0", "@GE_IPS", {0, 1.5, 550, 150}, Kind::EvaluationError},
      {"IPS A4 = 0", "@GE_IPS", {4e6, 1.5, 550, 0}, Kind::EvaluationError},
      {"RHS A2 = 0", "@GE_RHS", {1, 0, 4, 1250, 2, 3600}, Kind::EvaluationError},
      {"RHS A3 = 0", "@GE_RHS", {1, 3e6, 0, 1250, 2, 3600}, Kind::EvaluationError},
      {"NON_RH A6 = 0", "@GE_NON_RH", {1, 8, 1250, 2, 0.9e6, 0, 1.5, 0.5, 0}, Kind::EvaluationError},
      {"NON_RH r < 0", "@GE_NON_RH", {1, 8, 1250, 2, -0.9e6, 1e6, 1.5, 0.5, 0}, Kind::EvaluationError},
      // Overflow of the single result.
      {"HPS1 huge A1",
       "@GE_HPS1",
       {3e38f, 4.5e6, 2400, 0, 4.5e6, 1e-30f, 600, 40, 1.2, 0},
       Kind::EvaluationError},
  });
}

}  // namespace
}  // namespace tg
