// Evaluation budget and the convergence test shared by every iteration.
#include "engineering/steam_newton.h"

#include <cmath>

namespace tg {

bool EquationCounter::evaluate(double rho, double tau) {
  if (count_ >= kEvaluationLimit) return false;
  if (!(rho > 0 && tau > 0 && std::isfinite(rho) && std::isfinite(tau))) return false;
  ++count_;
  last_ = evaluateState(rho, tau);
  return true;
}

bool stepIsSmall(double step, double x) {
  if (!(x > 0 && std::isfinite(x) && std::isfinite(step))) return false;
  return std::abs(step) <= std::pow(10.0, std::floor(std::log10(x)) - 4);
}

}  // namespace tg
