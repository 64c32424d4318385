// Helmholtz function psi = psi0(T) + R T (ln rho + rho Q(rho, tau)), with
// Q = (tau - tau_c) F + B1(rho) and F = sum over j = 2..7 of
// (tau - 2.5)^(j-2) B_j(rho). Every B_j is a polynomial in (rho - rho_a)
// plus exp(-4.8 rho) (d_j rho + e_j).
#include "engineering/steam_equation.h"

#include <array>
#include <cmath>

namespace tg {
namespace {

// Stored order: ideal part a5..a1; then columns 7, 6, ..., 1, each with its
// polynomial from the highest power down to the constant term and then the
// exponential pair (the one that multiplies rho first).
constexpr std::array<double, 55> fundamentalCoefficients = {
    4.85233E-15, -2.05516E-11, 3.66649E-8, -419.465E-6, 3.22912,    3.9636085,  -5.102807,  2.7407416,
    -.69048554,  71.531353,    13.041253,  29.568796,   -29.14247,  15.453061,  -3.9661401, 399.1757,
    79.84797,    56.323130,    -47.740374, 26.409282,   -6.3972405, 645.8188,   136.87317,  4.312584,
    -9.2734289,  -.72546108,   -.1564104,  10.401717,   6.7874983,  -26.181978, 65.326396,  -26.149751,
    6.8335354,   -733.96848,   -137.46618, 155.97836,   137.46153,  127.48742,  -177.31074, -16.254622,
    -33.301902,  7.7779182,    -5.198586,  -209.88866,  337.31180,  5.9728487,  155.18535,  -244.50042,
    342.18431,   -360.93828,   274.64632,  -132.13917,  29.492937,  -416.0586,  -410.30848,
};

constexpr double kTauCritical = 1.544912;
constexpr double kTauShift = 2.5;
constexpr double kExponent = 4.8;
constexpr int kColumns = 7;

struct Column {
  int terms = 0;              // polynomial coefficients, 4 or 8
  std::array<double, 8> c{};  // highest power first
  double d = 0, e = 0;        // exp(-4.8 rho) (d rho + e)
  double shift = 0;           // x = rho - shift
};

struct Coefficients {
  std::array<double, 5> ideal{};     // a5..a1
  std::array<Column, kColumns> col;  // col[0] is column 7, col[6] column 1
};

constexpr Coefficients loadCoefficients() {
  Coefficients k;
  std::size_t at = 0;
  for (double& a : k.ideal) a = fundamentalCoefficients[at++];
  for (int i = 0; i < kColumns; ++i) {
    Column& c = k.col[i];
    const int j = kColumns - i;
    c.terms = j <= 2 ? 8 : 4;
    for (int n = 0; n < c.terms; ++n) c.c[n] = fundamentalCoefficients[at++];
    c.d = fundamentalCoefficients[at++];
    c.e = fundamentalCoefficients[at++];
    c.shift = j == 1 ? 0.634 : 1.0;
  }
  return k;
}

constexpr Coefficients kCoefficients = loadCoefficients();
static_assert(kCoefficients.col[6].e == -410.30848, "the table must be read to its end");

// A column function and its first two density derivatives.
struct ColumnValue {
  double b = 0, b1 = 0, b2 = 0;
};

ColumnValue columnValue(const Column& c, double rho, double expTerm) {
  const double x = rho - c.shift;
  double b = 0, b1 = 0, b2 = 0;  // Horner with derivatives; b2 collects half the second
  for (int n = 0; n < c.terms; ++n) {
    b2 = b2 * x + b1;
    b1 = b1 * x + b;
    b = b * x + c.c[n];
  }
  const double lin = c.d * rho + c.e;
  return {b + expTerm * lin, b1 + expTerm * (c.d - kExponent * lin),
          2 * b2 + expTerm * (kExponent * kExponent * lin - 2 * kExponent * c.d)};
}

// Ideal part psi0 with T dpsi0/dT and T^2 d2psi0/dT2.
void idealPart(double tk, EquationState& e) {
  const double lnT = std::log(tk);
  double sum = 0, sum1 = 0, sum2 = 0;  // sum a_m T^m, m a_m T^m, m(m-1) a_m T^m
  for (int i = 0; i < 5; ++i) {
    const int m = 5 - i;
    sum = (sum + kCoefficients.ideal[i]) * tk;
    sum1 = (sum1 + m * kCoefficients.ideal[i]) * tk;
    sum2 = (sum2 + m * (m - 1) * kCoefficients.ideal[i]) * tk;
  }
  e.psi0 = 1857.065 + sum + 46 * lnT - 1.011249 * tk * lnT;
  e.tkDpsi0 = sum1 + 46 - 1.011249 * tk * (lnT + 1);
  e.tk2D2psi0 = sum2 - 46 - 1.011249 * tk;
}

}  // namespace

EquationState evaluateState(double rho, double tau) {
  EquationState e;
  e.rho = rho;
  e.tau = tau;
  e.tk = 1000 / tau;
  idealPart(e.tk, e);

  // F and its derivatives in nested form in u = tau - 2.5 over columns 7..2;
  // the *U accumulators carry the u-derivative (second one halved).
  const double u = tau - kTauShift;
  const double expTerm = std::exp(-kExponent * rho);
  double f = 0, fU = 0, fUU = 0, fR = 0, fRU = 0, fRR = 0;
  for (int i = 0; i < kColumns - 1; ++i) {
    const ColumnValue b = columnValue(kCoefficients.col[i], rho, expTerm);
    fUU = fUU * u + fU;
    fU = fU * u + f;
    f = f * u + b.b;
    fRU = fRU * u + fR;
    fR = fR * u + b.b1;
    fRR = fRR * u + b.b2;
  }
  fUU *= 2;
  const ColumnValue b1 = columnValue(kCoefficients.col[kColumns - 1], rho, expTerm);

  const double dt = tau - kTauCritical;
  e.q = dt * f + b1.b;
  e.qTau = f + dt * fU;
  e.qTauTau = 2 * fU + dt * fUU;
  e.qRho = dt * fR + b1.b1;
  e.qRhoRho = dt * fRR + b1.b2;
  e.qRhoTau = fR + dt * fRU;

  const double rt = 10 * kGasConstant * e.tk;  // bar cm3/g
  const double z = 1 + rho * e.q + rho * rho * e.qRho;
  e.p = rt * rho * z;
  e.dpDrho = rt * (1 + 2 * rho * e.q + 4 * rho * rho * e.qRho + rho * rho * rho * e.qRhoRho);
  e.dpDtau = rt * rho * rho * (e.qTau + rho * e.qRhoTau) - e.p / tau;

  const double dpsi0 = e.tkDpsi0 / e.tk;
  e.h = kGasConstant * e.tk * z + 1000 * kGasConstant * rho * e.qTau + e.psi0 - e.tkDpsi0;
  e.s = -kGasConstant * (std::log(rho) + rho * (e.q - tau * e.qTau)) - dpsi0;

  e.dhDrho = (tau * e.dpDtau / (rho * rho) + e.dpDrho / rho) / 10;
  e.dhDtau = e.dpDtau / (10 * rho) + 1000 * kGasConstant * rho * e.qTauTau + e.tk2D2psi0 / tau;
  e.dsDrho = 100 * e.dpDtau / ((rho * e.tk) * (rho * e.tk));
  e.dsDtau = kGasConstant * rho * tau * e.qTauTau + e.tk2D2psi0 / 1000;
  return e;
}

void stateOutputs(const EquationState& e, SteamState& state) {
  state.P = toSingle(kPsiaPerBar * e.p);
  state.T = toSingle(fahrenheitFromKelvin(e.tk));
  state.H = toSingle(e.h * (1 / kBtuPerLbPerJPerG));
  state.S = toSingle(e.s * (1 / kBtuPerLbFPerJPerGK));
  state.V = toSingle(kDensityTimesVolume / e.rho);
}

}  // namespace tg
