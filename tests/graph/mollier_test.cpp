// The h-s chart behind a Mollier graph: which charts are marked, the round
// pressures of the isobars, clipping to the window, and the lines drawn
// through the steam routine's own states: the saturation line through the
// saturated states and an isobar through its superheated states within
// one pixel of the picture, checked on the scene and in the PNG.
#include "graph/mollier.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/graphics/report_layout.h"
#include "platform/graphics/report_picture.h"

namespace tg {
namespace {

const SteamRoutine kSteam1969 = [](std::string_view mode, SteamState& s) { steamProperties(mode, s); };

ChartAxis axis(float min, float max) {
  ChartAxis a;
  a.min = min;
  a.max = max;
  return a;
}

// A chart of entropies against enthalpies over the window, with one series
// through the points.
ChartDrawing hsChart(float sMin, float sMax, float hMin, float hMax, std::vector<ChartPoint> points) {
  ChartDrawing chart;
  chart.x = axis(sMin, sMax);
  chart.y = axis(hMin, hMax);
  for (float s = sMin; s <= sMax + 1e-6f; s += (sMax - sMin) / 4) chart.x.ticks.push_back({s, "s"});
  for (float h = hMin; h <= hMax + 1e-3f; h += (hMax - hMin) / 4) chart.y.ticks.push_back({h, "h"});
  chart.series.push_back({std::move(points), 0, true, true, "A"});
  return chart;
}

SteamState state(std::string_view mode, float p, float t) {
  SteamState s;
  s.P = p;
  s.T = t;
  steamProperties(mode, s);
  return s;
}

double distanceToSegment(ScenePoint p, ScenePoint a, ScenePoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// How far the point lies from the nearest curve of the kind, in the
// picture's pixels; a label chooses one isobar (the part of it that bears
// the label).
double pixelsFromCurve(const ReportScene& scene, const ChartBackground& background, BackgroundKind kind,
                       ChartPoint point, const std::string& label = "") {
  double nearest = std::numeric_limits<double>::infinity();
  const ScenePoint p = scene.place(point);
  for (const BackgroundCurve& curve : background.curves) {
    if (curve.kind != kind || (!label.empty() && curve.label != label)) continue;
    for (std::size_t i = 1; i < curve.points.size(); ++i)
      nearest = std::min(nearest, distanceToSegment(p, scene.place(curve.points[i - 1]), scene.place(curve.points[i])));
  }
  return nearest;
}

TEST(Mollier, ChartsMarkedByTheirXTitle) {
  struct Case {
    const char* title;
    bool mollier;
  } cases[] = {
      {"h-s chart: entropy", true}, {"H-S", true},      {"  h-S expansion", true}, {"hs chart", false},
      {"Entropy h-s", false},       {"", false},        {"h-", false},             {"h_s", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(isMollierTitle(c.title), c.mollier);
  }
}

TEST(Mollier, IsobarsAtRoundPressuresSpanningThePoints) {
  struct Case {
    double lowest, highest;
    std::vector<double> pressures;
  } cases[] = {
      {0.736731, 2400, {0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000}},
      {175, 540, {100, 200, 500, 1000}},
      {150, 170, {100, 200}},
      {200, 200, {200}},
      {1, 1000, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}},
      {0.02, 3000, {0.01, 0.1, 1, 10, 100, 1000, 10000}},  // decades alone past 13 lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lowest << ".." << c.highest);
    const std::vector<double> got = isobarPressures(c.lowest, c.highest);
    ASSERT_EQ(got.size(), c.pressures.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.pressures[i], c.pressures[i] * 1e-9);
  }
}

TEST(Mollier, LinesAreCutAtTheWindow) {
  const ChartAxis x = axis(0, 10), y = axis(0, 10);
  struct Case {
    const char* what;
    std::vector<ChartPoint> line;
    std::vector<std::vector<ChartPoint>> parts;
  } cases[] = {
      {"inside", {{1, 1}, {2, 2}, {3, 1}}, {{{1, 1}, {2, 2}, {3, 1}}}},
      {"entering and leaving", {{-5, 5}, {5, 5}, {15, 5}}, {{{0, 5}, {5, 5}, {10, 5}}}},
      {"out and back in", {{5, 5}, {5, 15}, {6, 15}, {6, 5}}, {{{5, 5}, {5, 10}}, {{6, 10}, {6, 5}}}},
      {"missing it", {{-5, -5}, {-1, 20}}, {}},
      {"a corner cut", {{-1, 5}, {5, -1}}, {{{0, 4}, {4, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(clipToWindow(c.line, x, y), c.parts);
  }
}

// The dome from 800 to 1300 BTU/lb over 0.9 to 2.0: both sides and the
// critical point, in either formulation of the sheet.
TEST(Mollier, TheSaturationLinePassesThroughTheSaturatedStatesWithinAPixel) {
  for (const SteamFormulation formulation : {SteamFormulation::Equation1969, SteamFormulation::If97}) {
    SCOPED_TRACE(formulationText(formulation));
    ChartDrawing chart = hsChart(0.9f, 2.0f, 800, 1300, {{1.2f, 1000}, {1.6f, 1200}});
    chart.background = mollierBackground(chart, formulation);
    const ReportScene scene = layoutReport(chart);
    const auto saturated = [&](std::string_view mode, float t) {
      SteamState s;
      s.T = t;
      steamProperties(formulation, mode, s);
      return s;
    };
    int checked = 0;
    for (const char* mode : {"TSATL", "TSATV"}) {
      for (float t = 100; t <= 700; t += 25) {
        const SteamState s = saturated(mode, t);
        ASSERT_EQ(s.errorCode, SteamError::Ok);
        if (s.S < chart.x.min || s.S > chart.x.max || s.H < chart.y.min || s.H > chart.y.max) continue;
        SCOPED_TRACE(::testing::Message() << mode << " " << t << " F");
        EXPECT_LE(pixelsFromCurve(scene, chart.background, BackgroundKind::SaturationLine, {s.S, s.H}), 1.0);
        ++checked;
      }
    }
    EXPECT_GT(checked, 15);
    ASSERT_EQ(chart.background.criticalPoint.size(), 1u);
    const ChartPoint critical = chart.background.criticalPoint[0];
    EXPECT_LE(pixelsFromCurve(scene, chart.background, BackgroundKind::SaturationLine, critical), 1.0);
  }
}

TEST(Mollier, TheLegendNamesTheSheetsFormulation) {
  ChartDrawing chart = hsChart(1.5f, 1.85f, 900, 1600, {{1.6f, 1400}, {1.8f, 1100}});
  EXPECT_EQ(mollierBackground(chart, SteamFormulation::Equation1969).legend, "isobars, psia (1969 steam equation)");
  EXPECT_EQ(mollierBackground(chart, SteamFormulation::If97).legend, "isobars, psia (IAPWS-IF97)");
}

TEST(Mollier, ThePngShowsTheSaturationLineWhereTheStatesAre) {
  ChartDrawing chart = hsChart(1.4f, 2.0f, 900, 1300, {{1.5f, 1250}, {1.9f, 1000}});
  chart.background = mollierBackground(chart, kSteam1969, "1969 steam equation");
  const std::string bytes = reportPicture(chart, PictureFormat::Png);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> grey(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr));
  const ReportScene scene = layoutReport(chart);
  for (const float p : {1.0f, 10.0f, 100.0f, 400.0f}) {
    SCOPED_TRACE(::testing::Message() << p << " psia");
    const SteamState s = state("PSATV", p, 0);
    const ScenePoint at = scene.place({s.S, s.H});
    // The line's ink within a pixel of the state's own point.
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const auto x = static_cast<std::size_t>(std::lround(at.x) + dx), y = static_cast<std::size_t>(std::lround(at.y) + dy);
        darkest = std::min<int>(darkest, grey[y * image.width + x]);
      }
    EXPECT_LT(darkest, 140);
  }
}

// The reheat unit's expansion lines: isobars from 0.5 to 5000 psia, each
// through the states of its pressure.
TEST(Mollier, IsobarsPassThroughTheirStates) {
  const SteamState throttle = state("PT", 2400, 1000);
  // The end of the LP expansion at 1.5 in Hg, in the wet region.
  ChartDrawing chart = hsChart(1.5f, 1.85f, 900, 1600, {{throttle.S, throttle.H}, {1.813974f, 996.7773f}});
  chart.background = mollierBackground(chart, kSteam1969, "1969 steam equation");
  std::vector<std::string> labels;
  for (const BackgroundCurve& c : chart.background.curves)
    if (!c.label.empty()) labels.push_back(c.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"0.5", "1", "2", "5", "10", "20", "50", "100", "200", "500", "1000",
                                              "2000", "5000"}));
  EXPECT_EQ(chart.background.legend, "isobars, psia (1969 steam equation)");
  EXPECT_TRUE(chart.background.criticalPoint.empty());
  const ReportScene scene = layoutReport(chart);
  for (const auto& [p, t] : {std::pair{1000.0f, 900.0f}, {100.0f, 600.0f}, {2000.0f, 1000.0f}, {50.0f, 400.0f}}) {
    SCOPED_TRACE(::testing::Message() << p << " psia, " << t << " F");
    const SteamState s = state("PT", p, t);
    char label[16];
    std::snprintf(label, sizeof label, "%g", static_cast<double>(p));
    EXPECT_LE(pixelsFromCurve(scene, chart.background, BackgroundKind::Isobar, {s.S, s.H}, label), 1.0);
  }
  for (const BackgroundCurve& c : chart.background.curves)
    for (const ChartPoint& q : c.points) {
      EXPECT_GE(q.x, chart.x.min);
      EXPECT_LE(q.y, chart.y.max);
    }
}

TEST(Mollier, PointsThatAreNoSteamStatesGetNoIsobars) {
  ChartDrawing chart = hsChart(10, 20, -500, -100, {{12, -400}, {18, -200}});
  chart.background = mollierBackground(chart, kSteam1969, "1969 steam equation");
  EXPECT_TRUE(chart.background.curves.empty());
  EXPECT_TRUE(chart.background.criticalPoint.empty());
}

}  // namespace
}  // namespace tg
