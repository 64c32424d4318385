// Loss correlations. The one-argument ones are piecewise polynomials whose
// pieces meet at their breakpoints; the iterated ones share one fixed-point
// loop and differ in their correlations a(L) and b(u).
#include "engineering/turbine_loss_correlations.h"

#include <cmath>

#include "engineering/turbine_faults.h"

namespace tg {

namespace {

// Added above 500000; 0 at the breakpoint itself.
double highFlowAddition(double w) { return 570 + (3.8e-9 * w - 0.00304) * w; }

enum class Speed { Rpm3600, Rpm1800 };

// Exact comparison works because 3600 and 1800 have exact single-precision values. Any other
// number, such as 3000, is an Error.
Speed speedOf(double a5) {
  if (a5 == 3600) return Speed::Rpm3600;
  if (a5 == 1800) return Speed::Rpm1800;
  failTurbine(TurbineOutcome::Kind::Error);
}

// Both members take the speed so that one loop can call either pair; bOfGLA ignores it.
struct IteratedCorrelation {
  double (*a)(double l, Speed speed);
  double (*b)(double u, Speed speed);
};

double aOfGLA(double l, Speed speed) {
  const double a = l * (l * (0.0036908686 * l - 0.10877851) + 0.89126466) - 0.34293488;
  return speed == Speed::Rpm1800 ? a - 0.095 : a;
}

double bOfGLA(double u, Speed) {
  // The divisor reaches zero near u = 0.01779, where checkedQuotient stops an exact zero.
  return checkedQuotient(u * (u * (25.514027 - 25.1824 * u) - 35.019203) - 20.525271, 1 - 56.218495 * u);
}

double aOfGLB(double l, Speed speed) {
  const double a = checkedQuotient(l * (l * (0.0010759713 * l - 0.026652558) + 0.056681377) + 1.847905,
                                   1 - 0.049564581 * l);
  return speed == Speed::Rpm1800 ? a - 0.1 : a;
}

double bOfGLB(double u, Speed speed) {
  // Here the speed selects a different formula, not just an offset as it does in aOfGLB.
  if (speed == Speed::Rpm1800) {
    return checkedQuotient(u * (u * (u - 1.525618) - 24.939976) - 0.22727744, 1 - 18.638959 * u);
  }
  return checkedQuotient(-15.515139 * u - 17.535943, u * (31.286714 * u - 65.338483) + 1);
}

double iteratedLoss(const TurbineCall& call, IteratedCorrelation correlation) {
  const auto a = turbineArguments<5>(call);
  // The starting x takes the loss as 1.33 percent of a[1] - a[2]. The loop then replaces that
  // guess with the computed loss.
  double x = checkedQuotient(0.9867 * (a[1] - a[2]), a[3]);
  const Speed speed = speedOf(a[5]);
  PassCounter passes;
  while (true) {
    const double l = checkedLog(a[4]);
    const double u = checkedQuotient(x, a[4]);
    const double loss = checked(x * correlation.a(l, speed) * correlation.b(u, speed) / 100);
    // The next x is what remains after the loss, divided by a[3]; at the solution it reproduces
    // the x that the loss was computed from.
    const double next = checkedQuotient(a[1] - a[2] - loss, a[3]);
    // Counting comes before the convergence test, so a 51st pass fails even if it would have
    // converged.
    passes.count();
    // The tolerance is relative: around next = 1000 the loop ends once the change is at most 0.01.
    // The loss returned belongs to x, not to next.
    if (std::fabs(next - x) <= 0.00001 * next) return loss;
    x = next;
  }
}

}  // namespace

double lossCorrelationMLA(const TurbineCall& call) {
  const double w = turbineArgument(call, 1);
  // The cubic and the line both give about 390.56 at w = 110000, so changing a coefficient on one
  // side alone would open a step there.
  if (w <= 110000) return ((-6.98336e-14 * w + 6.63281e-9) * w + 0.00369116) * w - 2.78061;
  const double loss = 0.0025948815 * w + 105.1185;
  return w < 500000 ? loss : loss + highFlowAddition(w);
}

double lossCorrelationMLB(const TurbineCall& call) {
  const double w = turbineArgument(call, 1);
  const double loss = 0.00282 * w + 220;
  // For w = 600000 the line gives 1912 and the addition 114, so the result is 2026.
  return w < 500000 ? loss : loss + highFlowAddition(w);
}

double lossCorrelationGLA(const TurbineCall& call) { return iteratedLoss(call, {aOfGLA, bOfGLA}); }
double lossCorrelationGLB(const TurbineCall& call) { return iteratedLoss(call, {aOfGLB, bOfGLB}); }

}  // namespace tg
