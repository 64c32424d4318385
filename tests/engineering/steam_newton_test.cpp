// The convergence test and the evaluation budget shared by every mode.
#include "engineering/steam_newton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tg {
namespace {

TEST(SteamNewton, StepIsSmallAgainstTheDecadeOfTheValue) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double step, x;
    bool small;
  } cases[] = {
      // Liquid density just under 1: tolerance 1e-5; from 1 up: 1e-4.
      {9.9e-6, 0.95, true},
      {1.1e-5, 0.95, false},
      {9.9e-5, 1.0, true},
      {1.1e-4, 1.0, false},
      // Vapour density 5e-4: tolerance 1e-8, either sign of step.
      {-0.9e-8, 5e-4, true},
      {-1.1e-8, 5e-4, false},
      // Inverse temperature 1.5: tolerance 1e-4.
      {1e-4, 1.5, true},
      // Nothing passes at a value the equation cannot have, or a lost step.
      {0, 0, false},
      {0, -0.5, false},
      {0, nan, false},
      {0, inf, false},
      {nan, 1, false},
      {inf, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << " x " << c.x);
    EXPECT_EQ(stepIsSmall(c.step, c.x), c.small);
  }
}

TEST(SteamNewton, CounterRefusesTheFiftyFirstEvaluation) {
  EquationCounter eq;
  for (int i = 1; i <= kEvaluationLimit; ++i) ASSERT_TRUE(eq.evaluate(0.5, 1.5)) << i;
  EXPECT_FALSE(eq.evaluate(0.5, 1.5));
  EXPECT_EQ(eq.count(), kEvaluationLimit);
}

TEST(SteamNewton, CounterRefusesPointsOutsideTheEquationWithoutCounting) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  EquationCounter eq;
  ASSERT_TRUE(eq.evaluate(0.5, 1.5));
  for (auto [rho, tau] : {std::pair{0.0, 1.5},
                          {-0.1, 1.5},
                          {0.5, 0.0},
                          {0.5, -2.0},
                          {nan, 1.5},
                          {0.5, nan},
                          {inf, 1.5},
                          {0.5, inf}}) {
    SCOPED_TRACE(testing::Message() << rho << ", " << tau);
    EXPECT_FALSE(eq.evaluate(rho, tau));
  }
  EXPECT_EQ(eq.count(), 1);
  EXPECT_EQ(eq.last().rho, 0.5) << "the last good state is kept";
}

TEST(SteamNewton, DensityNewtonHalvesInsteadOfGoingNegative) {
  // Vapour at 1 bar and 500 F from a liquid-like start: the first step is
  // larger than the density and would make it negative.
  const double tau = 1000 / ((500 - 32) / 1.8 + 273.15);
  EquationCounter guarded, plain;
  const auto row = [](const EquationState& e) { return pressureRow(e, 1.0); };
  ASSERT_TRUE(solveDensity(guarded, 0.05, tau, true, row));
  EXPECT_NEAR(guarded.last().p, 1.0, 1e-4);
  EXPECT_FALSE(solveDensity(plain, 0.05, tau, false, row)) << "without the guard the density goes negative";
}

}  // namespace
}  // namespace tg
