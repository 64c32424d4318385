// Section efficiency correlations. The correction tables are bivariate
// polynomials Tab(u, w) = sum over i, j of k[i][j] u^j w^i.
#include "engineering/turbine_section_efficiency.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engineering/turbine_faults.h"

namespace tg {

namespace {

// Rows follow the powers of w and columns those of u, so the order of the numbers carries meaning.
// Here u is a pressure-like ratio r and w a logarithm, both formed in
// highPressureSectionEfficiency1.
constexpr double kTableH1[2][4] = {
    {-60.75, 66.85, 29.75, -35.85},
    {17.50, -20.02, -0.525, 3.045},
};

// The first column is zero, so no term is free of u and the correction vanishes at u = 0, which is
// where a[4] equals a[6].
constexpr double kTableH2[4][4] = {
    {0, 42.676909, -89.391147, 9.0376638},
    {0, -26.221836, 25.549385, 8.8283868},
    {0, 4.0479550, -1.4725197, -4.0183332},
    {0, -0.14502211, -0.18580363, 0.42657518},
};

// The first row is zero, so the correction vanishes at w = 0, whatever u is.
constexpr double kTableN[4][4] = {
    {0, 0, 0, 0},
    {-24.899722, 63.299521, -75.518221, 37.084109},
    {-0.71362812, -23.404163, 126.77247, -102.17991},
    {-17.632581, -308.12317, 594.36987, -269.89024},
};

// Used with u = the decimal logarithm of x and w = y. The first element is the value at the
// origin, which efficiencyCorrectionK also holds as a rounded constant; the two must change
// together.
constexpr double kTableK[5][6] = {
    {28.232252, -92.390491, -625.79590, 207.23010, 70.251642, -22.516388},
    {-4.7796308e-2, 1.2844571, 3.8556961e-1, -3.9652999e-2, -2.7180357e-1, 6.4869467e-2},
    {-6.9791427e-4, -1.7037268e-3, 8.6563845e-4, -5.9510660e-4, 3.9705804e-4, -7.3533255e-5},
    {1.2050837e-6, 2.682638e-7, -6.7887771e-7, 5.2886157e-7, -2.4106229e-7, 3.7881801e-8},
    {-5.0719109e-10, 2.6393497e-10, 3.8021911e-11, -1.0149993e-10, 4.7757232e-11, -7.0989561e-12},
};

// The table's dimensions are deduced from the array, so one loop serves all four tables. Running
// powers start at 1, which makes the constant term come out right even when u or w is 0.
template <std::size_t Rows, std::size_t Cols>
double correctionTable(const double (&k)[Rows][Cols], double u, double w) {
  double sum = 0, wPower = 1;
  for (std::size_t i = 0; i < Rows; ++i) {
    double uPower = 1;
    for (std::size_t j = 0; j < Cols; ++j) {
      sum += k[i][j] * uPower * wPower;
      uPower *= u;
    }
    wPower *= w;
  }
  return checked(sum);
}

// Corrections are percentages of the base, not points added to it: base 87 with corrections of 2
// gives 88.74.
double withCorrections(double base, double corrections) { return checked(base * (1 + corrections / 100)); }

// The selectors read the integer part of their argument.
double selector(double x) { return std::floor(x); }

}  // namespace

// The factor is 1 when g is 0. It is also 1 at r = 1 with b = 12, because the bracket becomes
// 4.395 - 5.4 + 5.4 - 4.395 = 0.
double efficiencyFactorF(double r, double b, double g, double j) {
  return 1 + checkedQuotient((4.395 * r - 5.4 + 0.45 * b - 0.36625 * b * r) * g, 26 * j);
}

// Near x = 0 the table is replaced by its value at the origin.
double efficiencyCorrectionK(double x, double y, double z) {
  const double decades = checkedLog(x) / std::log(10.0);
  // Above z = 2.041, y is capped by a quadratic in decades: the cap is 1154 at x = 1 and 1322 at x
  // = 10. It must precede the table call, which uses the capped y.
  if (z > 2.041) y = std::min(y, (88 * decades + 80) * decades + 1154);
  // The test is on decades, so it holds for x close to 1, and y then has no effect on the result.
  if (-0.00001 < decades && decades < 0.00001) return 28.23225;
  return correctionTable(kTableK, decades, y);
}

double highPressureSectionEfficiency1(const TurbineCall& call) {
  const auto a = turbineArguments<10>(call);
  const double c1 = 4.37 - 0.115 * a[8];
  const double l = checkedLog(a[5] * a[6]);
  const double a7PerA3 = checkedQuotient(a[7], a[3]);
  const double c2 = 11.151 - 0.50091 * l - 63 * a7PerA3 + 2.83 * l * a7PerA3;
  const double r = checkedQuotient(a[2], a[5]);
  // Both terms vanish at r = 1. They also cancel at about a[8] = 38, the value at which c1 is
  // zero.
  const double c3 = 21.8085 * (r - 1) + 0.573908 * a[8] * (1 - r);
  const double c4 = correctionTable(kTableH1, r, checkedLog(checkedQuotient(a[3], a[7])));
  const double c5 = checkedQuotient(-1005200 * a[1], a[6] * a[5]);
  const double e = withCorrections(87, c1 + c2 + c3 + c4 + c5);
  // The choice is read only after e is complete, so a fault in a correction is reported ahead of a
  // bad choice. 1.7 counts as 1, while -0.5 floors to -1 and is an Error.
  const double choice = selector(a[10]);
  if (choice == 0) return e;
  if (choice == 1) return checked(e * efficiencyFactorF(r, a[9], a[7], a[3]));
  failTurbine(TurbineOutcome::Kind::Error);
}

double highPressureSectionEfficiency2(const TurbineCall& call) {
  const auto a = turbineArguments<8>(call);
  const double l = checkedLog(a[4] * a[3]);
  const double a5PerA2 = checkedQuotient(a[5], a[2]);
  const double c2 = 25.665 - 145 * a5PerA2 - 1.33281 * l + 7.53 * l * a5PerA2;
  const double c4 = correctionTable(kTableH2, 1 - checkedQuotient(a[4], a[6]), checkedQuotient(a[2], a[5]));
  const double c5 = checkedQuotient(-1350000 * a[1], a[3] * a[6]);
  const double e = withCorrections(84, c2 + c4 + c5);
  // Only an exact 0 skips the factor here; there is no rounding down, so 0.5 applies it.
  if (a[8] == 0) return e;
  return checked(e * efficiencyFactorF(checkedQuotient(a[4], a[6]), a[7], a[5], a[2]));
}

double intermediatePressureSectionEfficiency(const TurbineCall& call) {
  const double a1 = turbineArgument(call, 1), a2 = turbineArgument(call, 2);
  const double a3PerA4 = checkedQuotient(turbineArgument(call, 3), turbineArgument(call, 4));
  // At the typed limits A3/A4 = .3 and 1.3 the correlation is singular; what
  // is left of the difference there is the single-precision rounding of the
  // arguments, and a value computed from it is no efficiency. Both are faults.
  constexpr double kRounding = 1e-6;
  const double beyondLimit = a3PerA4 - 0.3;
  // Passing 0.0 makes checkedLog raise the fault at the lower limit. Ratios below 0.3 fail there
  // as well, through their negative difference.
  const double l1 = checkedLog(std::fabs(beyondLimit) < kRounding ? 0.0 : beyondLimit);
  // The ratio is above 0.3 by now, so this logarithm is of more than 1.1 and l2 cannot be zero as
  // a divisor.
  const double l2 = checkedLog(a3PerA4 + 0.8);
  // l1 is the logarithm of 1 at the ratio 1.3, and it divides 0.5454 below.
  if (std::fabs(l1) < kRounding) failTurbine(TurbineOutcome::Kind::EvaluationError);
  return checked(90.799 + 0.7474 * l1 - checkedQuotient(0.5454, l1) +
                 checkedQuotient(77568 * l2 - checkedQuotient(1262500, l2) - 505000, a1 * a2));
}

double reheatSectionEfficiency(const TurbineCall& call) {
  const auto a = turbineArguments<6>(call);
  double base = 0;
  if (a[6] == 1800) {
    base = 92.95;
  } else if (a[6] == 3600) {
    base = 91.93;
  } else {
    failTurbine(TurbineOutcome::Kind::Error);
  }
  const double k = efficiencyCorrectionK(a[3], a[4], a[5]);
  return withCorrections(base, k - checkedQuotient(1270000 * a[1], a[2]));
}

double nonReheatSectionEfficiency(const TurbineCall& call) {
  const auto a = turbineArguments<9>(call);
  // t is zero when a[8] / a[2] is 0.625; c1 and c3 then both drop out.
  const double t = 0.625 - checkedQuotient(a[8], a[2]);
  const double c1 = t * (t * (19.464851 * t - 22.538964) - 1.6649986) +
                    checkedQuotient(t * (798267.5 + 7540.7 * t - 154269.4 * t * t * t), a[4] * a[5]);
  const double c2 = efficiencyCorrectionK(a[2], a[3], a[4]);
  const double r = checkedQuotient(a[5], a[6]);
  const double c3 = correctionTable(kTableN, r, t);
  const double lr = checkedLog(r);
  // A polynomial in lr without a constant term, so c4 is zero at r = 1.
  const double c4 =
      lr * (2.4462684 +
            lr * (-41.90457 + lr * (-164.13062 + lr * (-485.99735 + lr * (-674.41251 - 342.16474 * lr)))));
  const double c5 = checkedQuotient(-430260 * a[1], a[7] * a[6]);
  const double e = withCorrections(89.48, c1 + c2 + c3 + c4 + c5);
  const double choice = selector(a[9]);
  // Choice 0 applies a further cubic in r, while choice 1 returns e unchanged. At r = 1 the cubic
  // is -0.24, a factor of 0.9976.
  if (choice == 0) return checked(e * (1 + (((1.445 * r - 3.389) * r + 3.475) * r - 1.771) / 100));
  if (choice == 1) return e;
  failTurbine(TurbineOutcome::Kind::Error);
}

}  // namespace tg
