// Evaluation budget and the convergence test shared by every iteration.
#include "engineering/steam_newton.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <new>

namespace tg {

bool EquationCounter::evaluate(double rho, double tau) {
  if (count_ >= limit_) return false;
  if (!(rho > 0 && tau > 0 && std::isfinite(rho) && std::isfinite(tau))) return false;
  ++count_;
  // Built in place: an assignment would copy the whole record from a
  // temporary, in every pass of every iteration.
  ::new (&last_) EquationState(evaluateState(rho, tau));
  return true;
}

namespace {

// Powers of ten from 1e-320 to 1e308 (the far ones a few units off in the
// last place, which a tolerance does not notice).
constexpr int kLowestDecade = -320;
constexpr int kHighestDecade = 308;

constexpr std::array<double, kHighestDecade - kLowestDecade + 1> makeDecades() {
  std::array<double, kHighestDecade - kLowestDecade + 1> d{};
  d[-kLowestDecade] = 1;
  for (int k = 1; k <= kHighestDecade; ++k) d[k - kLowestDecade] = d[k - 1 - kLowestDecade] * 10;
  for (int k = -1; k >= kLowestDecade; --k) d[k - kLowestDecade] = d[k + 1 - kLowestDecade] / 10;
  return d;
}

constexpr auto kDecades = makeDecades();

// 10^floor(log10 x) for a positive finite x, without a logarithm: the
// binary exponent gives the decade or the one below it. The test runs once
// per Newton pass, next to an evaluation of only a few dozen nanoseconds.
double decadeOf(double x) {
  // x = m 2^binary with 1 <= m < 2; subnormals start from the lowest decade.
  const int binary = int((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff) - 1023;
  const int below = (binary * 78913) >> 18;  // floor(binary log10 2), at most one decade low
  int i = binary == -1023 ? 0 : std::clamp(below, kLowestDecade, kHighestDecade) - kLowestDecade;
  while (i + 1 < int(kDecades.size()) && kDecades[i + 1] <= x) ++i;
  return kDecades[i];
}

}  // namespace

bool stepIsSmall(double step, double x) {
  if (!(x > 0 && std::isfinite(x) && std::isfinite(step))) return false;
  return std::abs(step) <= decadeOf(x) * 1e-4;
}

}  // namespace tg
