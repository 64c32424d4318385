// The density search on one branch of an isotherm.
#include "engineering/steam_bracketed.h"

#include "engineering/steam_isotherm.h"
#include "engineering/steam_saturation.h"
#include "engineering/steam_start_estimates.h"

namespace tg {
namespace {

constexpr int kMarchSteps = 60;
constexpr double kLiquidStep = 0.005;  // g/cm3, the first step along the liquid branch

// Only this close to the critical point does an isotherm meet a pressure of
// its saturation line on one branch alone.
constexpr double kSingleStateTemperature = 700;  // deg F

struct Probe {
  double rho = 0;
  Residual r;
  bool stable = false;
};

std::optional<Residual> pressureResidual(EquationCounter& eq, double rho, double tau, double pBar) {
  return residualInDensity(eq, rho, tau, [pBar](const EquationState& e) { return pressureRow(e, pBar); });
}

std::optional<Probe> probe(EquationCounter& eq, double rho, double tau, double pBar) {
  const std::optional<Residual> r = pressureResidual(eq, rho, tau, pBar);
  if (!r) return std::nullopt;
  return Probe{rho, *r, r->slope > 0};
}

// Two stable points with pressures on either side of pBar, in the order
// they were probed.
struct Bracket {
  Probe earlier, last;
};

// Sorts a stable probe into `below` or `above` pBar; the bracket once both
// sides are known.
std::optional<Bracket> keep(const Probe& p, std::optional<Probe>& below, std::optional<Probe>& above) {
  const bool isBelow = p.r.value < 0;
  (isBelow ? below : above) = p;
  const std::optional<Probe>& other = isBelow ? above : below;
  if (!other) return std::nullopt;
  return Bracket{*other, p};
}

// Up the vapour branch (or the whole isotherm above the critical
// temperature) from `guess`: halving until the pressure is below pBar,
// doubling until it is above, and back towards the last good point from any
// density past the branch's end (unstable, or beyond `cap`).
std::optional<Bracket> marchVapour(EquationCounter& eq, double pBar, double tau, double guess, double cap) {
  std::optional<Probe> below, above;
  double ceiling = cap * 2;  // the lowest density known to lie past the branch
  double x = std::min(guess, cap);
  for (int step = 0; step < kMarchSteps; ++step) {
    const std::optional<Probe> p = probe(eq, x, tau, pBar);
    if (!p) return std::nullopt;
    if (!p->stable) {
      ceiling = x;
    } else if (const std::optional<Bracket> bracket = keep(*p, below, above)) {
      return bracket;
    }
    if (above || !below) {
      x = (above ? above->rho : x) / 2;
      continue;
    }
    const double lo = below->rho;
    const double up = std::min({2 * lo, cap, (lo + ceiling) / 2});
    if (!(up > lo) || stepIsSmall(up - lo, lo)) return std::nullopt;  // the branch ends below pBar
    x = up;
  }
  return std::nullopt;
}

// Along the liquid branch, above its floor: down from a point above pBar by
// doubling steps, never below the highest density known to be off the
// branch, and up from one below.
std::optional<Bracket> marchLiquid(EquationCounter& eq, double pBar, double tau, double guess) {
  std::optional<Probe> below, above;
  double floor = liquidBranchFloor(1000 / tau);  // the highest density known to lie off the branch
  double step = kLiquidStep;
  double x = std::clamp(guess, floor + kLiquidStep, kHighestSearchDensity);
  for (int n = 0; n < kMarchSteps; ++n) {
    const std::optional<Probe> p = probe(eq, x, tau, pBar);
    if (!p) return std::nullopt;
    if (!p->stable) {
      floor = std::max(floor, x);
    } else if (const std::optional<Bracket> bracket = keep(*p, below, above)) {
      return bracket;
    }
    if (above) {
      const double hi = above->rho;
      double down = hi - step;
      if (down <= floor) down = (floor + hi) / 2;
      if (stepIsSmall(hi - down, hi)) return std::nullopt;  // the branch ends above pBar
      x = down;
    } else {
      if (x >= kHighestSearchDensity) return std::nullopt;  // pBar beyond the range
      x = std::min(x + step, kHighestSearchDensity);
    }
    step *= 2;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> densityOnBranch(EquationCounter& eq, double pBar, double tau, Branch branch,
                                      double guess) {
  if (!(pBar > 0 && std::isfinite(pBar) && tau > 0 && std::isfinite(tau))) return std::nullopt;
  const double tk = 1000 / tau;
  const bool twoBranches = fahrenheitFromKelvin(tk) < kEquationCriticalTemperature;
  std::optional<Bracket> bracket;
  if (branch == Branch::Liquid && twoBranches) {
    const double start =
        guess > 0 ? guess : kDensityTimesVolume / saturatedLiquidVolume(fahrenheitFromKelvin(tk));
    bracket = marchLiquid(eq, pBar, tau, start);
  } else {
    bracket = marchVapour(eq, pBar, tau, guess > 0 ? guess : idealGasDensity(pBar, tk),
                          twoBranches ? kEquationCriticalDensity : kHighestSearchDensity);
  }
  if (!bracket) return std::nullopt;
  const auto at = [&](double rho) { return pressureResidual(eq, rho, tau, pBar); };
  const auto& [earlier, last] = *bracket;
  const std::optional<double> rho =
      bracketedRoot(at, earlier.rho, earlier.r, last.rho, last.r, kInnerTolerance);
  if (!rho || !(eq.last().dpDrho > 0)) return std::nullopt;
  return rho;
}

std::optional<double> densityAt(EquationCounter& eq, double pBar, double tau, Branch preferred,
                                double guess) {
  if (auto rho = densityOnBranch(eq, pBar, tau, preferred, guess)) return rho;
  if (fahrenheitFromKelvin(1000 / tau) < kSingleStateTemperature) return std::nullopt;
  return densityOnBranch(eq, pBar, tau, preferred == Branch::Vapour ? Branch::Liquid : Branch::Vapour);
}

}  // namespace tg
