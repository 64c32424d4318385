// The modes given two of h, s and v: HS, HV and SV. Each is a search along
// the temperature for the isotherm on which the state of one given
// property (TS or TV, wet states included) has the other: along a line of
// constant s or v both h and s rise with T. HS first tries the quick ways:
// a wet state by its temperature between two of the dome's table; in
// regions 1 and 2 the pressure along the isentrope with the backward
// equation T(p, s), then Newton steps in (p, T) on the basic equation, and
// on to region 3 or 5 where that search ends there.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engineering/if97_backward.h"
#include "engineering/if97_basic.h"
#include "engineering/if97_dome.h"
#include "engineering/if97_modes.h"
#include "engineering/if97_solve.h"

namespace tg::if97 {
namespace {

// The entropy of the critical point: below it the isentrope meets the
// liquid, above it the vapour.
constexpr double kCriticalEntropy = 4.41202148223476;

// Where a quick search in region 1, 2 or 5 found its state to lie when not
// in its own: in region 3 or 5, where the search goes on.
enum class Beyond { Nothing, Region3, Region5 };

struct Found {
  int code = 4;
  Phase state;
  Beyond beyond = Beyond::Nothing;
};

Beyond beyondRegion(double p, double T) {
  switch (regionOf(p, T)) {
    case 3:
      return Beyond::Region3;
    case 5:
      return Beyond::Region5;
    default:
      return Beyond::Nothing;
  }
}

// A start for the pressure of region 2: the temperature from h as for
// steam near the ideal gas, and the pressure at which an ideal gas of that
// temperature has the entropy s.
double vapourStartPressure(double h, double s) {
  constexpr double kNearlyIdeal = 1e-3;  // MPa
  const double T = std::clamp(kLowestTemperature + (h - 2501) / 1.89, kLowestTemperature + 1, kRegion25Temperature);
  return std::clamp(kNearlyIdeal * std::exp((region2IdealGasEntropy(kNearlyIdeal, T) - s) / kGasConstant), 1e-6,
                    kHighestPressure);
}

// A Newton step that moves p and T by less than this leaves them within a
// few roundings of the root, where the step's linear model holds.
constexpr double kSettledStep = 1e-7;

// The steps along the isentrope stop once one moves p by less than this:
// Newton's steps on both equations take it from there.
constexpr double kCloseStep = 3e-2;

// Regions 1, 2 and 5 in (p, T): steps in p along the isentrope with the
// backward equation T(p, s) until close, then Newton on both equations; the
// state must lie in the region it was found with, and when it does not, the
// search says where it lies. A liquid starts the Newton steps at once: its
// small volume turns the backward equation's error in h into one of some
// 0.1 MPa in p, so steps along the isentrope would not close in. Region 5
// starts from region 2's backward equation beyond its range, close enough.
Found quickHS(double h, double s, int region) {
  Point (*basic)(double, double) = region == 1 ? region1 : region == 2 ? region2 : region5;
  double (*backward)(double, double) = region == 1 ? region1TemperatureFromEntropy : region2TemperatureFromEntropy;
  double p = region == 1 ? 1 : vapourStartPressure(h, s), T = backward(p, s);
  for (int step = 0; region != 1 && step < 8; ++step) {
    if (!(T >= kLowestTemperature - 1 && T <= kHighestTemperature)) return {};
    const Point at = basic(p, T);
    // Along the isentrope dh/dp = v, or 1000 v in kJ/kg per MPa.
    const double dp = -(at.h - h) / (1000 * at.v);
    const double next = p * std::exp(std::clamp(dp / p, -2.0, 2.0));
    if (!std::isfinite(next) || next > 2 * kHighestPressure) return {};
    if (std::abs(next - p) < kCloseStep * p) {
      // dT/dp along the isentrope is T (dv/dT) / cp.
      T += 1000 * T * at.vT / at.hT * (next - p);
      p = next;
      break;
    }
    p = next;
    T = backward(p, s);
  }
  if (!(T >= kLowestTemperature - 1 && T <= kHighestTemperature)) return {};
  Point at = basic(p, T);
  for (int step = 0; step < 8; ++step) {
    const double fh = at.h - h, fs = at.s - s;
    if (std::abs(fh) <= 4 * roundingOf(h) && std::abs(fs) <= 4 * roundingOf(s)) break;
    const double det = at.hp * at.sT - at.hT * at.sp;
    const double dp = (fh * at.sT - fs * at.hT) / det, dT = (at.hp * fs - at.sp * fh) / det;
    if (!std::isfinite(dp) || !std::isfinite(dT) || p - dp <= 0) return {};
    p -= dp;
    T -= dT;
    if (std::abs(dp) <= kSettledStep * p && std::abs(dT) <= kSettledStep * T) {
      // The step's linear model gives h and s; v follows it too.
      at.v -= at.vp * dp + at.vT * dT;
      at.p = p;
      at.T = T;
      at.h = h;
      at.s = s;
      break;
    }
    at = basic(p, T);
  }
  if (!closeTo(at.h, h, kEnthalpyRounding) || !closeTo(at.s, s)) return {};
  if (regionOf(p, T) != region) return {4, {}, beyondRegion(p, T)};
  return {0, phaseOf(at)};
}

// Region 3 in (rho, T): Newton steps on both equations from a rough start,
// each step halved until it stays in the region's box; the state must be a
// stable one of region 3 on the branch its pressure names.
Found quickHS3(double h, double s) {
  constexpr double kThinnest = 100, kDensest = 800, kHottest = 863.15;
  double rho = std::clamp(kCriticalDensity * std::exp(-1.4 * (s - kCriticalEntropy)), kThinnest, kDensest);
  double T = std::clamp(640 + (h - 2000) / 10, kRegion13Temperature, kHottest);
  for (int step = 0; step < 30; ++step) {
    const DensityPoint d = region3(rho, T);
    const double fh = d.h - h, fs = d.s - s;
    if (std::abs(fh) <= 4 * roundingOf(h) && std::abs(fs) <= 4 * roundingOf(s)) break;
    const double det = d.hRho * d.sT - d.hT * d.sRho;
    double dRho = (fh * d.sT - fs * d.hT) / det, dT = (d.hRho * fs - d.sRho * fh) / det;
    if (!std::isfinite(dRho) || !std::isfinite(dT)) return {};
    while (rho - dRho < kThinnest || rho - dRho > kDensest || T - dT < kRegion13Temperature - 1 || T - dT > kHottest + 1) {
      dRho *= 0.5;
      dT *= 0.5;
    }
    rho -= dRho;
    T -= dT;
  }
  const DensityPoint d = region3(rho, T);
  if (!(d.pRho > 0) || regionOf(d.p, T) != 3 || !closeTo(d.h, h, kEnthalpyRounding) || !closeTo(d.s, s)) return {};
  if (T < kCriticalTemperature && (rho > kCriticalDensity) != (d.p >= saturationPressure(T))) return {};
  return {0, phaseOf(pointFromDensity(d))};
}

// A wet state in (h, s): the temperature at which the wet state of
// entropy s has the enthalpy h, which rises with T along the isentrope;
// searched by Newton steps between the temperatures of the dome's table
// that hold it. Along the saturation line dh = T ds + v dp, and Clapeyron's
// dp/dT = (s'' - s') / (v'' - v') gives the slope.
Found wetHS(double h, double s) {
  std::optional<Phase> last;
  const auto residual = [&](double T) {
    const auto sat = saturationAtTemperature(T);
    if (!sat) return Slope{NAN, 0};
    const Point &f = sat->liquid, &g = sat->vapour;
    last = wetPhase(*sat, (g.s - s) / (g.s - f.s));
    return Slope{last->h - h, (s - f.s) + (g.s - f.s) * f.v / (g.v - f.v)};
  };
  const WetBracket bracket = wetTemperatureBracket(h, s);
  const auto T = solveMonotone(residual, bracket.lo, bracket.hi, bracket.start, true, roundingOf(h));
  // The last state evaluated, a rounding's step from the root.
  if (!T || !last || !(last->x >= 0 && last->x <= 1) || !closeTo(last->h, h, kEnthalpyRounding)) return {};
  last->s = s;
  return {0, *last};
}

// The state of `along` at T, with the direction to go when the isotherm
// holds none in the range: +1 when T is too high, -1 too low.
struct OnIsotherm {
  int code;
  Phase state;
  int beyond;
};

OnIsotherm onIsotherm(double T, Given along, double value) {
  Phase s;
  s.T = T;
  (along == Given::Entropy ? s.s : s.v) = value;
  const int code = modeAlongIsotherm(s, along);
  if (code == 0) return {0, s, 0};
  // Neither s nor the density is in reach: compare with the range's ends.
  // Along the isotherm s falls and the density rises with p; along the
  // searched line p rises with T.
  const auto end = stateAt(highestPressure(T), T);
  if (!end) return {code, s, 0};
  const bool tooHigh = along == Given::Entropy ? value < end->s : value < end->v;
  return {code, s, tooHigh ? 1 : -1};
}

// The temperature at which `along`'s isotherm state has `wanted` = target:
// bisection and secant steps over the range; h and s rise with T on the way.
Found searchTemperature(Given along, double alongValue, Given wanted, double target) {
  double lo = kLowestTemperature, hi = kHighestTemperature;
  double T = 0.5 * (lo + hi), lastT = 0, lastY = 0;
  bool haveLast = false;
  for (int step = 0; step < 200; ++step) {
    const OnIsotherm at = onIsotherm(T, along, alongValue);
    double next;
    if (at.code != 0) {
      if (at.beyond == 0) return {at.code, {}};
      (at.beyond > 0 ? hi : lo) = T;
      haveLast = false;
      next = 0.5 * (lo + hi);
    } else {
      const double y = propertyOf(at.state, wanted) - target;
      if (y == 0) return {0, at.state};
      (y > 0 ? hi : lo) = T;
      next = haveLast && y != lastY ? T - y * (T - lastT) / (y - lastY) : 0.5 * (lo + hi);
      if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
      lastT = T;
      lastY = y;
      haveLast = true;
      if (std::abs(next - T) <= 1e-14 * T || hi - lo <= 1e-14 * T) {
        const OnIsotherm end = onIsotherm(next, along, alongValue);
        if (end.code == 0 && closeTo(propertyOf(end.state, wanted), target, floorOf(wanted))) return {0, end.state};
        return {closeTo(propertyOf(at.state, wanted), target, floorOf(wanted)) ? 0 : 4, at.state};
      }
    }
    if (hi - lo <= 1e-14 * T) break;
    T = next;
  }
  return {};
}

int finish(const Found& found, Phase& s) {
  if (found.code == 0) s = found.state;
  return found.code;
}

}  // namespace

int modeHS(Phase& s) {
  const DomeSide side = domeSide(s.h, s.s);
  if (side == DomeSide::Wet) {
    if (const Found wet = wetHS(s.h, s.s); wet.code == 0) return finish(wet, s);
  }
  // Regions 1 and 2 hold the states below and above the critical entropy;
  // where the first search ends tells where to look next.
  const int first = s.s < kCriticalEntropy ? 1 : 2;
  const Found quick = quickHS(s.h, s.s, first);
  if (quick.code == 0) return finish(quick, s);
  if (quick.beyond == Beyond::Region3) {
    if (const Found found = quickHS3(s.h, s.s); found.code == 0) return finish(found, s);
  } else if (quick.beyond == Beyond::Region5) {
    if (const Found found = quickHS(s.h, s.s, 5); found.code == 0) return finish(found, s);
  }
  // Near the edges of the regions and of the dome: every way in turn.
  if (const Found other = quickHS(s.h, s.s, 3 - first); other.code == 0) return finish(other, s);
  if (const Found found = quickHS3(s.h, s.s); found.code == 0) return finish(found, s);
  if (side != DomeSide::Wet) {
    if (const Found wet = wetHS(s.h, s.s); wet.code == 0) return finish(wet, s);
  }
  if (const Found found = quickHS(s.h, s.s, 5); found.code == 0) return finish(found, s);
  return finish(searchTemperature(Given::Entropy, s.s, Given::Enthalpy, s.h), s);
}

int modeHV(Phase& s) { return finish(searchTemperature(Given::Volume, s.v, Given::Enthalpy, s.h), s); }

int modeSV(Phase& s) { return finish(searchTemperature(Given::Volume, s.v, Given::Entropy, s.s), s); }

}  // namespace tg::if97
