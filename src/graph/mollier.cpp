#include "graph/mollier.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>


namespace tg {

namespace {

constexpr double kTriplePointF = 32.018;
constexpr double kCriticalF = 705.4448;     // of the 1969 equation, the higher of the two
constexpr double kLowestCriticalF = 700;
// Samples of each side of the saturation line, closer together towards the
// critical point, where the line bends most.
constexpr int kSaturationSamples = 160;
// Samples of an isobar across the window's entropies.
constexpr int kIsobarSamples = 96;
constexpr int kMostIsobars = 13;
constexpr double kFactors[] = {1, 2, 5};
// The pressures searched for a point the HS mode does not solve: 0.1 to
// 10000 psia, to a thousandth of a percent.
constexpr double kLowestLogPressure = -1, kHighestLogPressure = 4;
constexpr double kLogPressureStep = 0.25;
constexpr int kHalvings = 24;

std::optional<SteamState> steamState(const SteamRoutine& steam, std::string_view mode, SteamState given) {
  steam(mode, given);
  if (given.errorCode != SteamError::Ok || !std::isfinite(given.H) || !std::isfinite(given.S)) return std::nullopt;
  return given;
}

std::optional<SteamState> saturated(const SteamRoutine& steam, std::string_view mode, double t) {
  SteamState given;
  given.T = static_cast<float>(t);
  return steamState(steam, mode, given);
}

void addClipped(ChartBackground& background, BackgroundKind kind, const std::vector<ChartPoint>& line,
                const ChartDrawing& chart, const std::string& label) {
  std::vector<std::vector<ChartPoint>> parts = clipToWindow(line, chart.x, chart.y);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].size() < 2) continue;
    // The label goes by the line's last part, at the high-entropy end.
    background.curves.push_back({kind, std::move(parts[i]), i + 1 == parts.size() ? label : ""});
  }
}

// The highest temperature at which the formulation has a saturated state:
// its critical temperature (705.4448 F in the 1969 equation, 705.1028 F in
// IAPWS-IF97), found to a millionth of a degree.
double criticalTemperature(const SteamRoutine& steam) {
  if (saturated(steam, "TSATV", kCriticalF)) return kCriticalF;
  double low = kLowestCriticalF, high = kCriticalF;
  if (!saturated(steam, "TSATV", low)) return low;
  for (int i = 0; i < kHalvings; ++i) {
    const double middle = (low + high) / 2;
    (saturated(steam, "TSATV", middle) ? low : high) = middle;
  }
  return low;
}

// Liquid from the triple point up to the critical point, then vapour back
// down: one line over the dome.
std::vector<ChartPoint> saturationLine(const SteamRoutine& steam, double critical) {
  std::vector<ChartPoint> liquid, vapour;
  for (int i = 0; i <= kSaturationSamples; ++i) {
    const double u = 1.0 - static_cast<double>(i) / kSaturationSamples;
    const double t = critical - (critical - kTriplePointF) * u * u;
    if (auto s = saturated(steam, "TSATL", t)) liquid.push_back({s->S, s->H});
    if (auto s = saturated(steam, "TSATV", t)) vapour.push_back({s->S, s->H});
  }
  liquid.insert(liquid.end(), vapour.rbegin(), vapour.rend());
  return liquid;
}

// The pressure of the state of entropy s and enthalpy h: by the steam
// routine's HS mode, or where that finds none (wet states, near the
// saturation line) by halving the range of log p, since at a given entropy
// the enthalpy rises with the pressure.
std::optional<double> pressureOf(const SteamRoutine& steam, float s, float h) {
  SteamState given;
  given.H = h;
  given.S = s;
  if (const auto state = steamState(steam, "HS", given); state && state->P > 0) return state->P;
  const auto enthalpyAt = [&](double logP) -> std::optional<double> {
    SteamState at;
    at.P = static_cast<float>(std::pow(10.0, logP));
    at.S = s;
    const auto state = steamState(steam, "PS", at);
    if (!state) return std::nullopt;
    return state->H;
  };
  double low = kLowestLogPressure, high = kHighestLogPressure;
  // High pressures at a high entropy are beyond the formulation's range.
  auto hHigh = enthalpyAt(high);
  while (!hHigh && high > low + kLogPressureStep) hHigh = enthalpyAt(high -= kLogPressureStep);
  const auto hLow = enthalpyAt(low);
  if (!hLow || !hHigh || !(*hLow <= h && h <= *hHigh)) return std::nullopt;
  for (int i = 0; i < kHalvings; ++i) {
    const double middle = (low + high) / 2;
    const auto hMiddle = enthalpyAt(middle);
    if (!hMiddle) return std::nullopt;
    (*hMiddle < h ? low : high) = middle;
  }
  return std::pow(10.0, (low + high) / 2);
}

// The lowest and highest pressures of the series' points that are steam
// states (X the entropy, Y the enthalpy).
std::optional<std::pair<double, double>> pressureSpan(const ChartDrawing& chart, const SteamRoutine& steam) {
  std::optional<std::pair<double, double>> span;
  for (const ChartSeries& series : chart.series) {
    for (const ChartPoint& p : series.points) {
      const auto pressure = pressureOf(steam, p.x, p.y);
      if (!pressure) continue;
      if (!span) span = {*pressure, *pressure};
      span->first = std::min(span->first, *pressure);
      span->second = std::max(span->second, *pressure);
    }
  }
  return span;
}

std::vector<ChartPoint> isobar(const SteamRoutine& steam, double pressure, const ChartAxis& x) {
  std::vector<ChartPoint> line;
  for (int i = 0; i <= kIsobarSamples; ++i) {
    SteamState given;
    given.P = static_cast<float>(pressure);
    given.S = static_cast<float>(x.min + (static_cast<double>(x.max) - x.min) * i / kIsobarSamples);
    if (auto s = steamState(steam, "PS", given)) line.push_back({s->S, s->H});
  }
  return line;
}

// "0.5", "20", "5000".
std::string pressureText(double pressure) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", pressure);
  return text;
}

// Where a segment from a to b, at t from 0 to 1, enters and leaves the
// window (Liang and Barsky); nothing when it misses it.
std::optional<std::pair<double, double>> segmentInside(ChartPoint a, ChartPoint b, const ChartAxis& x,
                                                       const ChartAxis& y) {
  double enter = 0, leave = 1;
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - static_cast<double>(x.min), static_cast<double>(x.max) - a.x,
                      a.y - static_cast<double>(y.min), static_cast<double>(y.max) - a.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return std::nullopt;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) enter = std::max(enter, t);
    else leave = std::min(leave, t);
    if (enter > leave) return std::nullopt;
  }
  return std::pair{enter, leave};
}

ChartPoint along(ChartPoint a, ChartPoint b, double t) {
  return {static_cast<float>(a.x + (static_cast<double>(b.x) - a.x) * t),
          static_cast<float>(a.y + (static_cast<double>(b.y) - a.y) * t)};
}

}  // namespace

bool isMollierTitle(std::string_view xTitle) {
  const std::size_t first = xTitle.find_first_not_of(' ');
  if (first == std::string_view::npos || xTitle.size() - first < 3) return false;
  return std::tolower(static_cast<unsigned char>(xTitle[first])) == 'h' && xTitle[first + 1] == '-' &&
         std::tolower(static_cast<unsigned char>(xTitle[first + 2])) == 's';
}

std::vector<double> isobarPressures(double lowest, double highest) {
  for (const bool decadesOnly : {false, true}) {
    std::vector<double> all;
    for (double decade = std::pow(10.0, std::floor(std::log10(lowest))); all.empty() || all.back() < highest;
         decade *= 10) {
      for (const double factor : kFactors) {
        if (decadesOnly && factor != 1) continue;
        all.push_back(factor * decade);
        if (all.back() >= highest) break;
      }
    }
    // From the largest at or below the lowest.
    auto start = std::upper_bound(all.begin(), all.end(), lowest * (1 + 1e-9));
    std::vector<double> pressures(start == all.begin() ? start : start - 1, all.end());
    if (static_cast<int>(pressures.size()) <= kMostIsobars || decadesOnly) return pressures;
  }
  return {};
}

ChartBackground mollierBackground(const ChartDrawing& chart, const SteamRoutine& steam, std::string_view steamName) {
  ChartBackground background;
  const double criticalF = criticalTemperature(steam);
  addClipped(background, BackgroundKind::SaturationLine, saturationLine(steam, criticalF), chart, "");
  if (auto critical = saturated(steam, "TSATV", criticalF)) {
    const ChartPoint p{critical->S, critical->H};
    if (p.x >= chart.x.min && p.x <= chart.x.max && p.y >= chart.y.min && p.y <= chart.y.max)
      background.criticalPoint.push_back(p);
  }
  if (auto span = pressureSpan(chart, steam)) {
    for (const double pressure : isobarPressures(span->first, span->second))
      addClipped(background, BackgroundKind::Isobar, isobar(steam, pressure, chart.x), chart, pressureText(pressure));
  }
  background.legend = "isobars, psia (" + std::string(steamName) + ")";
  return background;
}

ChartBackground mollierBackground(const ChartDrawing& chart, SteamFormulation formulation) {
  const SteamRoutine steam = [formulation](std::string_view mode, SteamState& state) {
    steamProperties(formulation, mode, state);
  };
  return mollierBackground(chart, steam,
                           formulation == SteamFormulation::If97 ? "IAPWS-IF97" : "1969 steam equation");
}

std::vector<std::vector<ChartPoint>> clipToWindow(const std::vector<ChartPoint>& line, const ChartAxis& x,
                                                  const ChartAxis& y) {
  std::vector<std::vector<ChartPoint>> parts;
  std::vector<ChartPoint> part;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const auto inside = segmentInside(line[i - 1], line[i], x, y);
    if (!inside) {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
      continue;
    }
    if (part.empty()) part.push_back(along(line[i - 1], line[i], inside->first));
    part.push_back(along(line[i - 1], line[i], inside->second));
    if (inside->second < 1) {
      parts.push_back(std::move(part));
      part.clear();
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

}  // namespace tg
