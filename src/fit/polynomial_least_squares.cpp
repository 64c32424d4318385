#include "fit/polynomial_least_squares.h"

#include <algorithm>
#include <cmath>

namespace tg {

namespace {

// An exactly singular system leaves rounding residue of a few units of 2^-52
// of its largest element; a pivot below 2^-40 of it is taken as zero.
// Anything between that and a sound system is judged on the data by
// curve_fit.cpp: whether single-precision coefficients still give the fit.
constexpr double kSingularTolerance = 0x1p-40;

using Polynomial = std::array<double, kMaxUnknowns>;  // [k]: coefficient of the k-th power

constexpr std::size_t index(int k) { return static_cast<std::size_t>(k); }

// t = (u - centre) / halfRange, which maps the data onto [-1, 1].
struct CentredVariable {
  double centre, halfRange;
  double operator()(double u) const { return (u - centre) / halfRange; }
};

// T_0(t) .. T_(m-1)(t).
Polynomial chebyshevAt(double t, int m) {
  Polynomial p{};
  p[0] = 1;
  if (m > 1) p[1] = t;
  for (int j = 2; j < m; ++j) p[index(j)] = 2 * t * p[index(j - 1)] - p[index(j - 2)];
  return p;
}

// One step of refinement with the residuals of the data themselves
// (corrected semi-normal equations): it brings the error of the Chebyshev
// solution from the normal matrix's condition times 2^-53 close to what an
// orthogonal factorisation of the data would leave (the square root of it).
Polynomial refined(Polynomial e, std::span<const double> u, std::span<const double> v, CentredVariable t,
                   const SmallMatrix& nInverse) {
  const int m = nInverse.rows();
  Polynomial g{};
  for (std::size_t i = 0; i < u.size(); ++i) {
    const Polynomial p = chebyshevAt(t(u[i]), m);
    double residual = v[i];
    for (int j = 0; j < m; ++j) residual -= e[index(j)] * p[index(j)];
    for (int j = 0; j < m; ++j) g[index(j)] += p[index(j)] * residual;
  }
  for (int j = 0; j < m; ++j)
    for (int k = 0; k < m; ++k) e[index(j)] += nInverse(j, k) * g[index(k)];
  return e;
}

// Column j: the coefficients of T_j(t) in powers of t.
SmallMatrix chebyshevInPowers(int m) {
  SmallMatrix t(m, m);
  t(0, 0) = 1;
  if (m > 1) t(1, 1) = 1;
  for (int j = 2; j < m; ++j) {
    for (int k = 0; k < m; ++k) {
      const double fromBelow = k > 0 ? 2 * t(k - 1, j - 1) : 0;
      t(k, j) = fromBelow - t(k, j - 2);
    }
  }
  return t;
}

// q(t) rewritten as a polynomial in u.
Polynomial inPowersOfU(Polynomial q, int m, CentredVariable t) {
  double scale = 1;
  for (int k = 0; k < m; ++k, scale *= t.halfRange) q[index(k)] /= scale;
  // Taylor shift: p(u) = q(u - centre), by repeated synthetic division.
  for (int k = 0; k < m - 1; ++k)
    for (int j = m - 2; j >= k; --j) q[index(j)] -= t.centre * q[index(j + 1)];
  return q;
}

// Column j: T_j(t(u)) in powers of u. The coefficients are C e for the
// Chebyshev solution e.
SmallMatrix chebyshevToPowersOfU(int m, CentredVariable t) {
  const SmallMatrix inT = chebyshevInPowers(m);
  SmallMatrix c(m, m);
  for (int j = 0; j < m; ++j) {
    Polynomial q{};
    for (int k = 0; k < m; ++k) q[index(k)] = inT(k, j);
    const Polynomial p = inPowersOfU(q, m, t);
    for (int k = 0; k < m; ++k) c(k, j) = p[index(k)];
  }
  return c;
}

}  // namespace

PolynomialFit fitPolynomial(std::span<const double> u, std::span<const double> v, int degree) {
  using Status = PolynomialFit::Status;
  const int m = degree + 1;
  PolynomialFit fit;

  const auto [lowest, highest] = std::minmax_element(u.begin(), u.end());
  const CentredVariable t{(*highest + *lowest) / 2, (*highest - *lowest) / 2};
  if (!(t.halfRange > 0)) return {Status::Singular, {}, {}};

  // Normal equations in T_0..T_(m-1) of t, with the identity beside the
  // right-hand side so that the elimination also gives N^-1.
  SmallMatrix n(m, m), rhs(m, m + 1);
  for (std::size_t i = 0; i < u.size(); ++i) {
    const Polynomial p = chebyshevAt(t(u[i]), m);
    for (int j = 0; j < m; ++j) {
      for (int k = j; k < m; ++k) n(j, k) += p[index(j)] * p[index(k)];
      rhs(j, 0) += p[index(j)] * v[i];
    }
  }
  for (int j = 0; j < m; ++j) {
    for (int k = 0; k < j; ++k) n(j, k) = n(k, j);
    rhs(j, j + 1) = 1;
  }
  if (!solveCompletePivoting(n, rhs, kSingularTolerance)) return {Status::Singular, {}, {}};

  SmallMatrix nInverse(m, m);
  Polynomial e{};
  for (int j = 0; j < m; ++j) {
    e[index(j)] = rhs(j, 0);
    for (int k = 0; k < m; ++k) nInverse(j, k) = rhs(j, k + 1);
  }
  e = refined(e, u, v, t, nInverse);

  const SmallMatrix c = chebyshevToPowersOfU(m, t);
  for (int k = 0; k < m; ++k) {
    double sum = 0;
    for (int j = 0; j < m; ++j) sum += c(k, j) * e[index(j)];
    fit.coefficients[index(k)] = sum;
    if (!std::isfinite(sum)) return {Status::Overflow, {}, {}};
  }

  fit.fitted.reserve(u.size());
  for (double x : u) {
    const Polynomial p = chebyshevAt(t(x), m);
    double sum = 0;
    for (int j = 0; j < m; ++j) sum += e[index(j)] * p[index(j)];
    fit.fitted.push_back(sum);
  }
  return fit;
}

}  // namespace tg
