// Bracketed root searches: what the steam modes fall back on when their
// Newton iterations (steam_newton.h) find no valid state. A root is kept
// between two points whose residuals have opposite signs and approached by
// Newton (or secant) steps that stay inside, bisection where they would
// not; the step test is the Newton iterations' own, so a state found either
// way is as exact. The density search on one branch of an isotherm is here
// too; which equations each mode brackets is in the mode files.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engineering/steam_newton.h"

namespace tg {

// The budget of the bracketed searches of one call, on top of the Newton
// iterations' own, and the most evaluations a call can take. A state the
// searches find takes up to about 300; a call that finds none may use all.
inline constexpr int kBracketedEvaluationLimit = 400;
inline constexpr int kCallEvaluationLimit = kEvaluationLimit + kBracketedEvaluationLimit;

// The range the searches stay in: the formulation's temperatures (two
// degrees below 32 F, so that states at 32 F lie inside a bracket), a
// pressure below any table's, and the highest pressure the routine's final
// check accepts with a density beyond any state's.
inline constexpr double kLowestSearchTemperature = 30;     // deg F
inline constexpr double kHighestSearchTemperature = 1600;  // deg F
inline constexpr double kLowestSearchPressure = 0.01;      // psia
inline constexpr double kHighestSearchPressure = 20000;    // psia
inline constexpr double kHighestSearchDensity = 1.3;       // g/cm3

// A search inside another one converges this much tighter than the step
// test, so that the outer one sees a smooth residual.
inline constexpr double kInnerTolerance = 1e-3;

// A residual at one point with its slope in the search variable; without a
// slope (NaN) the search takes a secant step through the point before. Where
// the equation's density or inverse temperature is not the search variable
// itself but moves with it, `rho` or `tau` holds it and the rate its rate of
// change: the step test applies to the step each of them takes too, as it
// does to both variables of the two-variable Newton.
struct Residual {
  double value = 0;
  double slope = std::numeric_limits<double>::quiet_NaN();
  double rho = 0, rhoRate = 0;
  double tau = 0, tauRate = 0;
};

// The residual `rowOf` gives at (rho, tau), with its slope in density or in
// tau: what a search on that variable evaluates at each point. Nothing when
// the evaluation is refused.
template <class RowOf>
std::optional<Residual> residualInDensity(EquationCounter& eq, double rho, double tau, RowOf rowOf) {
  if (!eq.evaluate(rho, tau)) return std::nullopt;
  const Row r = rowOf(eq.last());
  return Residual{r.value, r.dRho};
}

template <class RowOf>
std::optional<Residual> residualInTau(EquationCounter& eq, double rho, double tau, RowOf rowOf) {
  if (!eq.evaluate(rho, tau)) return std::nullopt;
  const Row r = rowOf(eq.last());
  return Residual{r.value, r.dTau};
}

namespace bracket_detail {

inline constexpr int kPasses = 100;

inline bool negative(const Residual& r) { return r.value < 0; }

// The step test of A5, scaled by `tolerance`, for a step from x and the
// steps it makes density and inverse temperature take.
inline bool smallStep(double step, double x, const Residual& r, double tolerance) {
  const auto small = [tolerance](double d, double value) { return stepIsSmall(d / tolerance, value); };
  return small(step, x) && (r.rho == 0 || small(step * r.rhoRate, r.rho)) &&
         (r.tau == 0 || small(step * r.tauRate, r.tau));
}

// Bisection point; geometric over a bracket wider than a factor of four, so
// that a range of several decades of density or pressure narrows quickly.
inline double middle(double a, double b) {
  const double lo = std::min(a, b), hi = std::max(a, b);
  return lo > 0 && hi > 4 * lo ? std::sqrt(lo * hi) : (lo + hi) / 2;
}

// The search itself: a bracket [a, b] and the point x, one of its ends,
// that the next step starts from; `evaluated` is where `at` ran last.
template <class At>
std::optional<double> search(At& at, double a, Residual fa, double b, Residual fb, double x, double evaluated,
                             double tolerance) {
  if (!std::isfinite(fa.value) || !std::isfinite(fb.value) || negative(fa) == negative(fb))
    return std::nullopt;
  Residual fx = x == a ? fa : fb;
  double p = x == a ? b : a;  // the point before x, for a secant
  Residual fp = x == a ? fb : fa;
  double last = std::abs(b - a), before = last;
  for (int pass = 0; pass < kPasses; ++pass) {
    const double secant = (fx.value - fp.value) / (x - p);
    const double slope = std::isfinite(fx.slope) && fx.slope != 0 ? fx.slope : secant;
    double next = x - fx.value / slope;
    // A step that leaves the bracket, or does not halve the one before last,
    // gives way to bisection.
    if (!(next > std::min(a, b) && next < std::max(a, b)) || std::abs(next - x) > before / 2) {
      next = middle(a, b);
    }
    before = last;
    last = std::abs(next - x);
    if (fx.value == 0 || smallStep(next - x, x, fx, tolerance)) {
      const double newton = fx.value / slope;
      // A bracket narrowed onto a jump of the residual is no root.
      if (!smallStep(newton, x, fx, tolerance)) return std::nullopt;
      // The search whose state is the answer takes that last step too, so
      // the state lies closer than the test; inner ones converge tighter.
      const double polished = x - newton;
      if (tolerance >= 1 && fx.value != 0 && polished > std::min(a, b) && polished < std::max(a, b)) {
        return at(polished) ? std::optional(polished) : std::nullopt;
      }
      if (x != evaluated && !at(x)) return std::nullopt;  // the caller's state must be this one
      return x;
    }
    const std::optional<Residual> fn = at(next);
    evaluated = next;
    if (!fn || !std::isfinite(fn->value)) return std::nullopt;
    if (negative(*fn) == negative(fa)) {
      a = next;
      fa = *fn;
    } else {
      b = next;
      fb = *fn;
    }
    p = x;
    fp = fx;
    x = next;
    fx = *fn;
  }
  return std::nullopt;
}

}  // namespace bracket_detail

// The root of `at` between a and b, whose residuals fa and fb have opposite
// signs; b must be the point evaluated last. `at(x)` evaluates at x and
// returns its residual, or nothing when it cannot (budget spent, no state
// there). The answer is evaluated last, so that the caller's last evaluated
// state is the state found: a point whose own step passes the test of A5
// (scaled by `tolerance`), or with `tolerance` 1 the point that step leads
// to; nothing when the search fails or ends on a jump of the residual.
template <class At>
std::optional<double> bracketedRoot(At at, double a, Residual fa, double b, Residual fb,
                                    double tolerance = 1) {
  const bool fromA = std::abs(fa.value) < std::abs(fb.value);
  return bracket_detail::search(at, a, fa, b, fb, fromA ? a : b, b, tolerance);
}

// The same over the range [a, b] from `start` inside it (an estimate; NaN
// for none): the start is evaluated first, then the end its Newton step
// points to, and the other end only when that one is on the same side. A
// state at an end of the range (within the step test) is found there.
template <class At>
std::optional<double> bracketedRoot(At at, double a, double b, double tolerance = 1,
                                    double start = std::numeric_limits<double>::quiet_NaN()) {
  using bracket_detail::negative;
  using bracket_detail::search;
  using bracket_detail::smallStep;
  const bool fromStart = start > std::min(a, b) && start < std::max(a, b);
  std::optional<Residual> fs;
  bool rootBelow = true;
  if (fromStart) {
    fs = at(start);
    if (!fs || !std::isfinite(fs->value)) return std::nullopt;
    rootBelow = std::isfinite(fs->slope) && (fs->value > 0) == (fs->slope > 0);
  }
  double x = rootBelow ? std::min(a, b) : std::max(a, b);
  std::optional<Residual> fx;
  for (double end : {x, rootBelow ? std::max(a, b) : std::min(a, b)}) {
    const std::optional<Residual> fe = at(end);
    if (!fe || !std::isfinite(fe->value)) return std::nullopt;
    if (fs && negative(*fe) != negative(*fs)) return search(at, start, *fs, end, *fe, start, end, tolerance);
    if (fx && negative(*fe) != negative(*fx)) return bracketedRoot(at, x, *fx, end, *fe, tolerance);
    if (std::isfinite(fe->slope) && smallStep(fe->value / fe->slope, end, *fe, tolerance)) return end;
    if (!fs) fx = fe;
    x = end;
  }
  return std::nullopt;
}

// The two stable branches of an isotherm below the equation's critical
// temperature; above it the isotherm has one, which both names find.
enum class Branch { Vapour, Liquid };

// The density at which the equation's pressure is pBar at tau on `branch`,
// searched from `guess` (0: an estimate of the branch). Nothing when that
// branch does not reach pBar within the range or the budget is spent; the
// last evaluated state is the state found.
std::optional<double> densityOnBranch(EquationCounter& eq, double pBar, double tau, Branch branch,
                                      double guess = 0);

// densityOnBranch on `preferred`, and where from 700 F up the isotherm meets
// pBar only on the other branch (within a few psi below the critical
// pressure the saturation line runs above the equation's own), that state.
std::optional<double> densityAt(EquationCounter& eq, double pBar, double tau, Branch preferred,
                                double guess = 0);

}  // namespace tg
