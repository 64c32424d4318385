// The evaluation budget of one call and the Newton iterations that every
// steam mode is built from: on density at fixed temperature, on inverse
// temperature at fixed density, and on both at once. The equation itself is
// in steam_equation.h; which residual each mode drives to zero is in the mode
// files.
#pragma once

#include <utility>

#include "engineering/steam_equation.h"

namespace tg {

// The budget of the Newton iterations of one call.
inline constexpr int kEvaluationLimit = 50;

// Counts the evaluations of one call and keeps the last one. `evaluate`
// refuses (returns false) past the limit and at points where the equation is
// undefined (a non-positive or non-finite density or inverse temperature),
// which ends the mode with no convergence.
class EquationCounter {
 public:
  // User-provided, so that {} does not clear last_ first.
  explicit EquationCounter(int limit = kEvaluationLimit) : limit_(limit) {}
  bool evaluate(double rho, double tau);
  // The state of the last evaluation; only after one has been made.
  const EquationState& last() const { return last_; }
  int count() const { return count_; }

 private:
  EquationState last_;  // written by every evaluation
  int count_ = 0;
  int limit_;
};

// A step is small enough when |step| <= 10^(floor(log10 x) - 4), x being the
// current value of the variable. A non-finite step or value never passes.
bool stepIsSmall(double step, double x);

// One residual of an iteration with its derivatives in density and tau.
struct Row {
  double value = 0, dRho = 0, dTau = 0;
};

// The residuals the modes drive to zero: the equation's pressure, enthalpy
// (with its own pv, or with the pv of a given pressure) and entropy against
// a target in the internal units.
inline Row pressureRow(const EquationState& e, double pBar) { return {e.p - pBar, e.dpDrho, e.dpDtau}; }
inline Row enthalpyRow(const EquationState& e, double h) { return {e.h - h, e.dhDrho, e.dhDtau}; }
inline Row enthalpyRowAtPressure(const EquationState& e, double pBar, double h) {
  return {enthalpyAtPressure(e, pBar) - h, e.dhDrho, e.dhDtau};
}
inline Row entropyRow(const EquationState& e, double s) { return {e.s - s, e.dsDrho, e.dsDtau}; }

// Newton on density at fixed tau from `rho`: rho -= step, evaluate, step =
// residual / its density derivative, until the step is small. With
// `halveOvershoot` a step larger than rho halves rho instead.
template <class RowOf>
bool solveDensity(EquationCounter& eq, double rho, double tau, bool halveOvershoot, RowOf rowOf) {
  double step = 0;
  for (;;) {
    rho = halveOvershoot && step > rho ? rho / 2 : rho - step;
    if (!eq.evaluate(rho, tau)) return false;
    const Row r = rowOf(eq.last());
    step = r.value / r.dRho;
    if (stepIsSmall(step, rho)) return true;
  }
}

// Newton on tau at fixed density, in the same way.
template <class RowOf>
bool solveInverseTemperature(EquationCounter& eq, double rho, double tau, RowOf rowOf) {
  double step = 0;
  for (;;) {
    tau -= step;
    if (!eq.evaluate(rho, tau)) return false;
    const Row r = rowOf(eq.last());
    step = r.value / r.dTau;
    if (stepIsSmall(step, tau)) return true;
  }
}

// Newton on (rho, tau) for two residuals: the previous steps are added at the
// top of each pass, then the state is evaluated and the exact Newton steps
// are taken by Cramer's rule; both must be small (density tested first).
// With `guardDensity` a step that would make rho negative halves it instead.
template <class RowsOf>
bool solvePair(EquationCounter& eq, double rho, double tau, bool guardDensity, RowsOf rowsOf) {
  double stepRho = 0, stepTau = 0;
  for (;;) {
    const double next = rho + stepRho;
    rho = guardDensity && next < 0 ? rho / 2 : next;
    tau += stepTau;
    if (!eq.evaluate(rho, tau)) return false;
    const auto [a, b] = rowsOf(eq.last());
    const double inverse = 1 / (a.dRho * b.dTau - a.dTau * b.dRho);
    stepRho = -(a.value * b.dTau - a.dTau * b.value) * inverse;
    stepTau = -(a.dRho * b.value - b.dRho * a.value) * inverse;
    if (stepIsSmall(stepRho, rho) && stepIsSmall(stepTau, tau)) return true;
  }
}

}  // namespace tg
