// The dome's table against the saturation line itself, at temperatures
// between the table's own: a state on the edge is near it, one a few kJ/kg
// above it is outside the dome and one below it (above the triple line) is
// wet; a wet state's bracket holds its temperature.
#include "engineering/if97_dome.h"

#include <gtest/gtest.h>

#include "engineering/if97_regions.h"

namespace tg::if97 {
namespace {

constexpr double kTriplePoint = 273.16;

// The enthalpy of the wet state of entropy s at the triple point: no wet
// state lies below it.
double tripleLine(double s) {
  const Saturation t = *saturationAtTemperature(kTriplePoint);
  return t.vapour.h - (t.vapour.h - t.liquid.h) * (t.vapour.s - s) / (t.vapour.s - t.liquid.s);
}

TEST(If97Dome, TellsTheEdgeTheWetStatesAndTheOthersApart) {
  for (double T = 273.2; T < kCriticalTemperature; T += T < 640 ? 0.77 : 0.031) {
    const auto sat = saturationAtTemperature(T);
    ASSERT_TRUE(sat);
    for (const Point& edge : {sat->liquid, sat->vapour}) {
      SCOPED_TRACE(testing::Message() << T << " K, s " << edge.s);
      EXPECT_EQ(domeSide(edge.h, edge.s), DomeSide::Near);
      EXPECT_EQ(domeSide(edge.h + 3, edge.s), DomeSide::Outside);
      if (edge.h - 3 > tripleLine(edge.s) + 2) {
        EXPECT_EQ(domeSide(edge.h - 3, edge.s), DomeSide::Wet);
      }
    }
  }
}

TEST(If97Dome, BesideTheDomeAndBelowTheTripleLineIsOutside) {
  EXPECT_EQ(domeSide(2600, 9.5), DomeSide::Outside);   // vapour at 273 K and 0.4 kPa has 9.1
  EXPECT_EQ(domeSide(100, -0.1), DomeSide::Outside);   // below the liquid at 273.16 K
  EXPECT_EQ(domeSide(200, 5), DomeSide::Outside);      // under the triple line: below 273.16 K
  EXPECT_EQ(domeSide(tripleLine(5), 5), DomeSide::Near);
}

TEST(If97Dome, AWetStatesBracketHoldsItsTemperature) {
  for (double T = 273.5; T < kCriticalTemperature; T += T < 640 ? 3.7 : 0.29) {
    const Saturation sat = *saturationAtTemperature(T);
    for (double x : {0.02, 0.3, 0.7, 0.98}) {
      SCOPED_TRACE(testing::Message() << T << " K, x " << x);
      const double h = sat.vapour.h - (sat.vapour.h - sat.liquid.h) * x;
      const double s = sat.vapour.s - (sat.vapour.s - sat.liquid.s) * x;
      const WetBracket b = wetTemperatureBracket(h, s);
      EXPECT_LE(b.lo, T);
      EXPECT_GE(b.hi, T);
      EXPECT_GE(b.start, b.lo);
      EXPECT_LE(b.start, b.hi);
    }
  }
}

}  // namespace
}  // namespace tg::if97
