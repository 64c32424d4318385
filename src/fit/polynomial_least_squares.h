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
// Refusal criterion. The coefficients in powers of u are what is stored,
// printed and summed by @CURVE; how well they are determined is measured by
// kappa, the condition number of the least-squares system in the powers of u
// with every column scaled to unit length (the system an independent solver
// faces; it does not change when u is scaled). Any double computation of
// them errs by a small multiple of kappa 2^-53 of the coefficient vector,
// and rounding them to single moves the curve on the data by up to about
// kappa 2^-24 of its size. The fit is refused as ill-conditioned when kappa
// exceeds 2^20: below it the double error stays some 2^-33 of the vector,
// leaving a factor of 2^10 for the constant of the error bound before it
// reaches the last unit of a single (2^-23). kappa is estimated as
// sqrt(||G||_1 ||G^-1||_1) for the scaled normal matrix G, within a factor
// of about sqrt(degree + 1) of the 2-norm value; G^-1 comes from the
// Chebyshev system, so the estimate stays valid far beyond the point where
// G itself could be inverted. The Chebyshev normal matrix, whose condition
// the solve's own error grows with, is held to the same bound.
#pragma once

#include <array>
#include <span>

#include "fit/gauss_elimination.h"

namespace tg {

inline constexpr double kMaxConditionNumber = 1048576.0;  // 2^20

struct PolynomialFit {
  enum class Status {
    Solved,
    Singular,        // fewer distinct points than coefficients (or all u equal)
    Overflow,        // coefficients beyond the range of double
    IllConditioned,  // kappa, or the Chebyshev system's condition, above kMaxConditionNumber
  };
  Status status = Status::Solved;
  std::array<double, kMaxUnknowns> coefficients{};  // [k]: coefficient of u^k
  double conditionNumber = 0;                         // the estimate of kappa, when the system was solved
};

// Requires 1 <= degree <= 10 and at least degree + 1 points.
PolynomialFit fitPolynomial(std::span<const double> u, std::span<const double> v, int degree);

}  // namespace tg
