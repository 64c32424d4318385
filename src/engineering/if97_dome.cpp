// The dome's table: the saturated liquid and vapour at 80 temperatures from
// the triple point to the critical point, denser towards the critical point
// (the entropies there change fastest with T), worked out on first use.
// Along the table the liquid's entropy rises and the vapour's falls, so the
// edge's enthalpy at a given s is read between two neighbours.
#include "engineering/if97_dome.h"

#include <array>
#include <optional>

#include "engineering/if97_regions.h"

namespace tg::if97 {
namespace {

constexpr int kPoints = 80;
constexpr double kTriplePoint = 273.16;  // K

// Farther from the edge than a straight line between two neighbours of the
// table strays from it (0.39 kJ/kg at most, near 280 K).
constexpr double kMargin = 1;  // kJ/kg

struct SaturatedPair {
  double T, liquidS, liquidH, vapourS, vapourH;
};

struct DomeTable {
  std::array<SaturatedPair, kPoints> at{};
  bool complete = false;
};

double tableTemperature(int i) {
  const double u = 1 - static_cast<double>(i) / (kPoints - 1);
  return kCriticalTemperature - (kCriticalTemperature - kTriplePoint) * u * u * u;
}

const DomeTable& table() {
  static const DomeTable built = [] {
    DomeTable t;
    for (int i = 0; i < kPoints; ++i) {
      const double T = tableTemperature(i);
      const auto sat = saturationAtTemperature(T);
      if (!sat) return t;  // incomplete: every state counts as near the edge
      t.at[static_cast<std::size_t>(i)] = {T, sat->liquid.s, sat->liquid.h, sat->vapour.s, sat->vapour.h};
    }
    t.complete = true;
    return t;
  }();
  return built;
}

double between(double x, double x0, double x1, double y0, double y1) { return y0 + (y1 - y0) * (x - x0) / (x1 - x0); }

// The edge's enthalpy at s: the liquid's line up to the critical entropy,
// the vapour's above it; nothing beside the dome.
std::optional<double> edgeEnthalpy(const DomeTable& t, double s) {
  const SaturatedPair& critical = t.at.back();
  if (s <= critical.liquidS) {
    if (s < t.at.front().liquidS) return std::nullopt;
    for (std::size_t i = 1; i < t.at.size(); ++i) {
      const SaturatedPair &a = t.at[i - 1], &b = t.at[i];
      if (s <= b.liquidS) return between(s, a.liquidS, b.liquidS, a.liquidH, b.liquidH);
    }
    return critical.liquidH;
  }
  if (s > t.at.front().vapourS) return std::nullopt;
  for (std::size_t i = 1; i < t.at.size(); ++i) {
    const SaturatedPair &a = t.at[i - 1], &b = t.at[i];
    if (s >= b.vapourS) return between(s, a.vapourS, b.vapourS, a.vapourH, b.vapourH);
  }
  return critical.vapourH;
}

// The enthalpy of the wet state of entropy s at a point of the table, by
// the lever rule between its saturated ends.
double wetEnthalpy(const SaturatedPair& at, double s) {
  return at.vapourH - (at.vapourH - at.liquidH) * (at.vapourS - s) / (at.vapourS - at.liquidS);
}

}  // namespace

DomeSide domeSide(double h, double s) {
  const DomeTable& t = table();
  if (!t.complete) return DomeSide::Near;
  const auto edge = edgeEnthalpy(t, s);
  if (!edge) return DomeSide::Outside;
  const double triple = wetEnthalpy(t.at.front(), s);
  if (h > *edge + kMargin || h < triple - kMargin) return DomeSide::Outside;
  if (h < *edge - kMargin && h > triple + kMargin) return DomeSide::Wet;
  return DomeSide::Near;
}

WetBracket wetTemperatureBracket(double h, double s) {
  const DomeTable& t = table();
  // The critical point itself has no lever rule: the last interval ends there.
  const std::size_t last = t.at.size() - 2;
  double below = wetEnthalpy(t.at[0], s) - h;
  if (!t.complete || below >= 0) return {kLowestTemperature, kCriticalTemperature, t.at[0].T};
  for (std::size_t i = 1; i <= last; ++i) {
    const double above = wetEnthalpy(t.at[i], s) - h;
    if (above >= 0) {
      const double lo = t.at[i - 1].T, hi = t.at[i].T;
      return {lo, hi, between(0, below, above, lo, hi)};
    }
    below = above;
  }
  const double lo = t.at[last].T;
  return {lo, kCriticalTemperature, 0.5 * (lo + kCriticalTemperature)};
}

}  // namespace tg::if97
