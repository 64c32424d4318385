// The least-squares polynomial through points (u, v), in double precision:
// the numerical core of the curve fit. curve_fit.cpp transforms the data for
// the fit type, checks them and turns the result into singles.
//
// The variable is centred and scaled, t = (u - a) / s with t in [-1, 1], and
// the normal equations are formed in the Chebyshev polynomials of t, which
// keeps them well conditioned for any spread of the data; they are solved by
// Gaussian elimination with complete pivoting (gauss_elimination.h), the
// solution is refined once with the residuals of the data and converted
// back to powers of u, the form that @CURVE sums.
//
// What the fit reports besides the coefficients is the double-precision
// curve on the data, taken from the Chebyshev form itself: curve_fit.cpp
// holds the single-precision coefficients, summed as @CURVE sums them,
// against it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "fit/gauss_elimination.h"

namespace tg {

struct PolynomialFit {
  enum class Status {
    Solved,
    Singular,  // fewer distinct points than coefficients (or all u equal)
    Overflow,  // coefficients beyond the range of double
  };
  Status status = Status::Solved;
  std::array<double, kMaxUnknowns> coefficients{};  // [k]: coefficient of u^k
  std::vector<double> fitted;                       // the fit at u[i], when solved
};

// Requires 1 <= degree <= 10 and at least degree + 1 points.
PolynomialFit fitPolynomial(std::span<const double> u, std::span<const double> v, int degree);

}  // namespace tg
