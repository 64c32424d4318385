// The IF97 module against an independent implementation of the same
// formulation over its whole range: the single-phase states of
// if97_cross_check.csv (made by generate_if97_cross_check.py, away from the
// saturation line and the regions' edges). Both evaluate the same equations
// in double precision, so each state agrees to about 1e-12; and the inverse
// modes, given the other's (p, h), (p, s) and (h, s), find its state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engineering/if97_modes.h"
#include "if97_test_support.h"

namespace tg {
namespace {

struct CrossState {
  int line = 0, region = 0;
  double p = 0, T = 0, v = 0, h = 0, s = 0, cp = 0, w = 0;
};

std::vector<CrossState> loadCrossCheck() {
  std::ifstream in(std::string(TG_SOURCE_DIR) + "/tests/engineering/if97_cross_check.csv");
  std::vector<CrossState> states;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#' || line.rfind("region,", 0) == 0) continue;
    std::istringstream fields(line);
    CrossState c;
    c.line = number;
    char comma = 0;
    fields >> c.region >> comma >> c.p >> comma >> c.T >> comma >> c.v >> comma >> c.h >> comma >> c.s >> comma >>
        c.cp >> comma >> c.w;
    EXPECT_FALSE(fields.fail()) << "line " << number << ": " << line;
    states.push_back(c);
  }
  return states;
}

// Relative, or absolute near 0 (h and s pass through 0 at 273.16 K).
testing::AssertionResult agrees(double value, double expected, double tolerance) {
  if (std::abs(value - expected) <= tolerance * std::max(std::abs(expected), 1.0)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << value << " against " << expected;
}

TEST(If97CrossCheck, TheFixtureSpansEveryRegion) {
  const std::vector<CrossState> states = loadCrossCheck();
  ASSERT_GT(states.size(), 1000u);
  for (int region : {1, 2, 3, 5}) {
    EXPECT_TRUE(std::any_of(states.begin(), states.end(), [&](const CrossState& c) { return c.region == region; }))
        << region;
  }
}

TEST(If97CrossCheck, EveryStateAtPTAgrees) {
  for (const CrossState& c : loadCrossCheck()) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.p << " MPa, " << c.T << " K");
    const auto state = if97::stateAt(c.p, c.T);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->region, c.region);
    EXPECT_TRUE(agrees(state->v, c.v, 1e-11)) << "v";
    EXPECT_TRUE(agrees(state->h, c.h, 1e-11)) << "h";
    EXPECT_TRUE(agrees(state->s, c.s, 1e-11)) << "s";
    EXPECT_TRUE(agrees(state->hT, c.cp, 1e-10)) << "cp";
    EXPECT_TRUE(agrees(if97_test::speedOfSound(*state), c.w, 1e-10)) << "w";
  }
}

// A liquid's pressure is fixed poorly by its h and s (a 1e-9 error in h
// moves it by some 1e-3 MPa), so from (h, s) it is checked to 1e-6.
TEST(If97CrossCheck, TheInverseModesFindTheState) {
  using if97::Given;
  for (const CrossState& c : loadCrossCheck()) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.p << " MPa, " << c.T << " K");
    for (const Given given : {Given::Enthalpy, Given::Entropy}) {
      if97::Phase s;
      s.p = c.p;
      (given == Given::Enthalpy ? s.h : s.s) = given == Given::Enthalpy ? c.h : c.s;
      ASSERT_EQ(if97::modeAlongIsobar(s, given), 0) << (given == Given::Enthalpy ? "PH" : "PS");
      EXPECT_TRUE(agrees(s.T, c.T, 1e-9)) << (given == Given::Enthalpy ? "PH" : "PS");
      EXPECT_TRUE(agrees(s.v, c.v, 1e-9)) << (given == Given::Enthalpy ? "PH" : "PS");
    }
    if97::Phase s;
    s.h = c.h;
    s.s = c.s;
    ASSERT_EQ(if97::modeHS(s), 0) << "HS";
    EXPECT_TRUE(agrees(s.T, c.T, 1e-9)) << "HS";
    EXPECT_TRUE(agrees(s.p, c.p, c.region == 1 ? 1e-6 : 1e-9)) << "HS";
  }
}

}  // namespace
}  // namespace tg
