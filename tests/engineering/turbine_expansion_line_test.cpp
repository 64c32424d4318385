// @GE_HPELH, @GE_RHELH and @GE_NRHELH. Worked values come from
// tests/engineering/turbine_reference_values.py, which finds the same roots
// by bisection on IAPWS-IF97 steam properties (Debian's python3-iapws); the
// formulation here is an older one, so enthalpies agree to about 1 BTU/lb.
#include "engineering/turbine_expansion_line.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <optional>

#include "engineering/turbine_call.h"

namespace tg {
namespace {

using testing::callTurbine;
using testing::kindName;

TEST(TurbineExpansionLine, WorkedCases) {
  testing::expectWorkedValues({
      // HP line from 2400 psia 1000 F to the 85 % end point at 600 psia.
      {"HP line at 1000 psia", "@GE_HPELH", {1000, 1461.617f, 1.53345f, 1316.469f, 1.55714f}, 1366.5475},
      // Reheat line from 550 psia 1000 F to 1000 BTU/lb at 1.5 in Hg.
      {"reheat line at 150 psia", "@GE_RHELH", {150, 1519.474f, 1.72627f, 1000, 1.82005f}, 1368.1119},
      {"reheat line at 20 psia", "@GE_RHELH", {20, 1519.474f, 1.72627f, 1000, 1.82005f}, 1190.6274},
      // Non-reheat line from 1250 psia 950 F to 1010 BTU/lb at 2 in Hg.
      {"non-reheat line at 100 psia", "@GE_NRHELH", {100, 1469.02f, 1.60428f, 1010, 1.80939f}, 1267.8393},
  }, 1.0);
}

TEST(TurbineExpansionLine, CoincidentStatesAreIncorrectValues) {
  // A negative pressure would fail in the steam routine: the check comes first.
  for (const char* name : {"@GE_HPELH", "@GE_RHELH", "@GE_NRHELH"}) {
    SCOPED_TRACE(name);
    EXPECT_STREQ(kindName(callTurbine(name, {-5, 1400, 1.5, 1400, 1.6}).kind), "IncorrectValues");
    EXPECT_STREQ(kindName(callTurbine(name, {-5, 1400, 1.6, 1300, 1.6}).kind), "IncorrectValues");
  }
}

TEST(TurbineExpansionLine, SteamFailureIsAnError) {
  EXPECT_STREQ(kindName(callTurbine("@GE_HPELH", {0, 1461.617f, 1.53345f, 1316.469f, 1.55714f}).kind),
               "Error");
}

// A line from 1500 to 1200 BTU/lb: the first trial is 1400 exactly.
constexpr float kLineFrom1500[] = {600, 1500, 1.58f, 1200, 1.62f};
constexpr double kRootAt600 = 1363.3234;  // IAPWS-IF97 bisection

float lineValue(std::optional<float> previous) {
  const TurbineOutcome outcome =
      findTurbineFunction("@GE_HPELH")->compute({kLineFrom1500, previous.value_or(0), previous.has_value()});
  EXPECT_STREQ(kindName(outcome.kind), "Value");
  return outcome.value;
}

TEST(TurbineExpansionLine, WarmStartFromThePreviousValue) {
  const float cold = lineValue(std::nullopt);
  EXPECT_NEAR(cold, kRootAt600, 1.0);
  // The converged value and another value in range lead to the same root.
  EXPECT_NEAR(lineValue(cold), cold, 0.02);
  EXPECT_NEAR(lineValue(1250), cold, 0.02);
  EXPECT_NEAR(lineValue(1500), cold, 0.02);
}

// A previous value equal to the first trial would make the warm-start step
// 0 and the secant 0/0; it and any value off the range start from the
// thirds, exactly as with no previous value.
TEST(TurbineExpansionLine, WarmStartIgnoredWhereItCannotHelp) {
  const float cold = lineValue(std::nullopt);
  const float ignored[] = {1400,    1400.005f, 0,    -1300,
                           1199.9f, 1500.1f,   2000, std::numeric_limits<float>::quiet_NaN()};
  for (float previous : ignored) {
    SCOPED_TRACE(previous);
    EXPECT_EQ(lineValue(previous), cold);
  }
}

}  // namespace
}  // namespace tg
