#include "platform/graphics/report_layout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/cp437.h"

namespace tg {

namespace {

constexpr double kMargin = 36;
constexpr double kTitleSize = 34;
constexpr double kLegendSize = 22;
constexpr double kAxisTitleSize = 26;
constexpr double kTickSize = 21;
constexpr double kLabelSize = 17;
constexpr double kTickLength = 10;
constexpr double kTickGap = 8;
constexpr double kLegendSample = 60;
constexpr double kLegendGap = 40;

constexpr Rgb kInk{0.1, 0.1, 0.1};
constexpr Rgb kGridColour{0.85, 0.85, 0.85};
constexpr Rgb kSaturationColour{0.3, 0.3, 0.3};
constexpr Rgb kIsobarColour{0.6, 0.6, 0.6};
constexpr Rgb kLabelColour{0.45, 0.45, 0.45};

// By look: a colour each that stays apart for colour-blind eyes, the dash
// of the chart view's pattern (solid, short dashes, long dashes, dots) and
// the chart view's symbol at twice its size.
struct PictureLook {
  Rgb colour;
  std::vector<double> dashes;
  std::vector<ScenePoint> marker;  // around the point
};
const PictureLook kLooks[kChartLooks] = {
    {{0.0, 0.447, 0.698}, {}, {{-9, -5}, {9, -5}, {9, 5}, {-9, 5}}},
    {{0.835, 0.369, 0.0}, {12, 8}, {{-10, 6}, {10, 6}, {0, -10}}},
    {{0.0, 0.620, 0.451}, {28, 12}, {{0, -9}, {11, 0}, {0, 9}, {-11, 0}}},
    {{0.8, 0.475, 0.655}, {3, 7}, {{0, 6}, {9, 2}, {9, -4}, {0, -8}, {-9, -4}, {-9, 2}}},
};
constexpr double kSeriesWidth = 3;

const PictureLook& lookOf(int look) { return kLooks[std::clamp(look, 0, kChartLooks - 1)]; }

std::string utf8Of(std::string_view cp437) {
  std::string out;
  for (const char c : cp437) appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

// Widths of texts in the picture's font, from cairo's metrics.
class TextMeasure {
 public:
  TextMeasure()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy),
        cr_(cairo_create(surface_.get()), cairo_destroy) {}

  double width(const std::string& utf8, double size, bool bold = false) {
    cairo_select_font_face(cr_.get(), kReportFont, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_.get(), size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_.get(), utf8.c_str(), &extents);
    return extents.x_advance;
  }

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr_;
};

SceneText text(ScenePoint at, std::string utf8, double size, TextAnchor anchor, Rgb colour = kInk) {
  SceneText t;
  t.at = at;
  t.utf8 = std::move(utf8);
  t.size = size;
  t.anchor = anchor;
  t.colour = colour;
  return t;
}

ScenePath line(std::vector<ScenePoint> points, Rgb colour, double width, std::vector<double> dashes = {}) {
  ScenePath path;
  path.points = std::move(points);
  path.stroke = SceneStroke{colour, width, std::move(dashes)};
  return path;
}

ScenePath marker(ScenePoint at, const PictureLook& look) {
  ScenePath path;
  for (const ScenePoint& p : look.marker) path.points.push_back({at.x + p.x, at.y + p.y});
  path.closed = true;
  path.fill = look.colour;
  path.stroke = SceneStroke{look.colour, 1, {}};
  return path;
}

ScenePath disc(ScenePoint at, double radius, Rgb colour) {
  ScenePath path;
  constexpr int kSides = 16;
  for (int i = 0; i < kSides; ++i) {
    const double a = 2 * M_PI * i / kSides;
    path.points.push_back({at.x + radius * std::cos(a), at.y + radius * std::sin(a)});
  }
  path.closed = true;
  path.fill = colour;
  return path;
}

// One entry of the legend: a sample of the line and its marker, then the
// name.
struct LegendEntry {
  std::string utf8;
  std::optional<SceneStroke> stroke;
  const PictureLook* markerLook = nullptr;
  bool disc = false;
};

std::vector<LegendEntry> legendEntries(const ChartDrawing& chart) {
  std::vector<LegendEntry> entries;
  for (const ChartSeries& series : chart.series) {
    if (series.legend.empty()) continue;
    const PictureLook& look = lookOf(series.look);
    LegendEntry entry{utf8Of(series.legend), std::nullopt, nullptr, false};
    if (series.line) entry.stroke = SceneStroke{look.colour, kSeriesWidth, look.dashes};
    if (series.symbols) entry.markerLook = &look;
    entries.push_back(std::move(entry));
  }
  const ChartBackground& background = chart.background;
  const auto has = [&](BackgroundKind kind) {
    return std::any_of(background.curves.begin(), background.curves.end(),
                       [kind](const BackgroundCurve& c) { return c.kind == kind; });
  };
  if (has(BackgroundKind::SaturationLine))
    entries.push_back({"saturation line", SceneStroke{kSaturationColour, 2.5, {}}, nullptr, false});
  if (has(BackgroundKind::Isobar)) entries.push_back({utf8Of(background.legend), SceneStroke{kIsobarColour, 1.5, {}}, nullptr, false});
  if (!background.criticalPoint.empty()) entries.push_back({"critical point", std::nullopt, nullptr, true});
  return entries;
}

class Layout {
 public:
  explicit Layout(const ChartDrawing& chart) : chart_(chart) {
    scene_.width = kReportWidth;
    scene_.height = kReportHeight;
    scene_.title = utf8Of(chart.title);
    scene_.x = chart.x;
    scene_.y = chart.y;
  }

  ReportScene run() {
    double top = kMargin;
    if (!chart_.title.empty()) {
      SceneText title = text({kReportWidth / 2, top + kTitleSize * 0.8}, scene_.title, kTitleSize, TextAnchor::Middle);
      title.bold = true;
      scene_.items.push_back(title);
      top += kTitleSize * 1.25 + 8;
    }
    top = legend(top);
    frame(top);
    grid();
    background();
    for (const ChartSeries& series : chart_.series) seriesLine(series);
    for (const ChartSeries& series : chart_.series) seriesMarkers(series);
    axes();
    return std::move(scene_);
  }

 private:
  // Rows of entries, each row centred; returns the height used below `top`.
  double legend(double top) {
    const std::vector<LegendEntry> entries = legendEntries(chart_);
    if (entries.empty()) return top;
    const double available = kReportWidth - 2 * kMargin;
    const double rowHeight = kLegendSize * 1.6;
    std::vector<std::pair<const LegendEntry*, double>> row;
    double rowWidth = 0;
    const auto flush = [&] {
      double x = (kReportWidth - rowWidth) / 2;
      const double middle = top + rowHeight / 2;
      for (const auto& [entry, width] : row) {
        legendSample(*entry, {x, middle});
        scene_.items.push_back(
            text({x + kLegendSample + 10, middle + kLegendSize * 0.35}, entry->utf8, kLegendSize, TextAnchor::Start));
        x += width + kLegendGap;
      }
      top += rowHeight;
      row.clear();
      rowWidth = 0;
    };
    for (const LegendEntry& entry : entries) {
      const double width = kLegendSample + 10 + measure_.width(entry.utf8, kLegendSize);
      if (!row.empty() && rowWidth + kLegendGap + width > available) flush();
      rowWidth += (row.empty() ? 0 : kLegendGap) + width;
      row.push_back({&entry, width});
    }
    flush();
    return top + 10;
  }

  void legendSample(const LegendEntry& entry, ScenePoint left) {
    const ScenePoint middle{left.x + kLegendSample / 2, left.y};
    if (entry.stroke) {
      ScenePath sample = line({left, {left.x + kLegendSample, left.y}}, entry.stroke->colour, entry.stroke->width,
                              entry.stroke->dashes);
      scene_.items.push_back(sample);
    }
    if (entry.markerLook) scene_.items.push_back(marker(middle, *entry.markerLook));
    if (entry.disc) scene_.items.push_back(disc(middle, 6, kInk));
  }

  void frame(double top) {
    double widest = 0;
    for (const ChartTick& tick : chart_.y.ticks) widest = std::max(widest, measure_.width(utf8Of(tick.label), kTickSize));
    double left = kMargin + widest + kTickGap + kTickLength;
    if (!chart_.y.title.empty()) left += kAxisTitleSize * 1.3 + 10;
    double bottom = kReportHeight - kMargin - (kTickLength + kTickGap + kTickSize * 1.1);
    if (!chart_.x.title.empty()) bottom -= kAxisTitleSize * 1.3 + 10;
    double lastHalf = 0;
    if (!chart_.x.ticks.empty()) lastHalf = measure_.width(utf8Of(chart_.x.ticks.back().label), kTickSize) / 2;
    scene_.plotLeft = left;
    scene_.plotTop = top + kTickSize / 2;
    scene_.plotRight = kReportWidth - kMargin - std::max(lastHalf, 10.0);
    scene_.plotBottom = bottom;
  }

  void grid() {
    const ReportScene& s = scene_;
    if (chart_.x.grid)
      for (const ChartTick& tick : chart_.x.ticks) {
        const double x = s.place({tick.value, chart_.y.min}).x;
        scene_.items.push_back(line({{x, s.plotTop}, {x, s.plotBottom}}, kGridColour, 1.2));
      }
    if (chart_.y.grid)
      for (const ChartTick& tick : chart_.y.ticks) {
        const double y = s.place({chart_.x.min, tick.value}).y;
        scene_.items.push_back(line({{s.plotLeft, y}, {s.plotRight, y}}, kGridColour, 1.2));
      }
  }

  std::vector<ScenePoint> placed(const std::vector<ChartPoint>& points) const {
    std::vector<ScenePoint> out;
    out.reserve(points.size());
    for (const ChartPoint& p : points) out.push_back(scene_.place(p));
    return out;
  }

  void background() {
    const ChartBackground& b = chart_.background;
    for (const BackgroundCurve& curve : b.curves) {
      const bool saturation = curve.kind == BackgroundKind::SaturationLine;
      scene_.items.push_back(line(placed(curve.points), saturation ? kSaturationColour : kIsobarColour,
                                  saturation ? 2.5 : 1.5));
    }
    for (const BackgroundCurve& curve : b.curves)
      if (!curve.label.empty()) backgroundLabel(scene_.place(curve.points.back()), utf8Of(curve.label));
    for (const ChartPoint& p : b.criticalPoint) {
      const ScenePoint at = scene_.place(p);
      scene_.items.push_back(disc(at, 6, kInk));
      backgroundLabel(at, "critical point");
    }
  }

  // Beside the point, inside the plot: left of it unless that leaves the
  // plot, below it when the point is at the top.
  void backgroundLabel(ScenePoint at, std::string utf8) {
    const double width = measure_.width(utf8, kLabelSize);
    const bool left = at.x - 8 - width >= scene_.plotLeft;
    const double y = at.y - scene_.plotTop < kLabelSize * 1.5 ? at.y + kLabelSize * 1.2 : at.y - 6;
    scene_.items.push_back(
        text({left ? at.x - 8 : at.x + 8, y}, std::move(utf8), kLabelSize, left ? TextAnchor::End : TextAnchor::Start,
             kLabelColour));
  }

  void seriesLine(const ChartSeries& series) {
    if (!series.line || series.points.size() < 2) return;
    const PictureLook& look = lookOf(series.look);
    scene_.items.push_back(line(placed(series.points), look.colour, kSeriesWidth, look.dashes));
  }

  void seriesMarkers(const ChartSeries& series) {
    if (!series.symbols) return;
    for (const ChartPoint& p : series.points) scene_.items.push_back(marker(scene_.place(p), lookOf(series.look)));
  }

  void axes() {
    const ReportScene& s = scene_;
    ScenePath box = line({{s.plotLeft, s.plotTop}, {s.plotRight, s.plotTop}, {s.plotRight, s.plotBottom},
                          {s.plotLeft, s.plotBottom}},
                         kInk, 1.5);
    box.closed = true;
    scene_.items.push_back(box);
    for (const ChartTick& tick : chart_.x.ticks) {
      const double x = s.place({tick.value, chart_.y.min}).x;
      scene_.items.push_back(line({{x, s.plotBottom}, {x, s.plotBottom + kTickLength}}, kInk, 1.5));
      scene_.items.push_back(text({x, s.plotBottom + kTickLength + kTickGap + kTickSize * 0.8}, utf8Of(tick.label),
                                  kTickSize, TextAnchor::Middle));
    }
    for (const ChartTick& tick : chart_.y.ticks) {
      const double y = s.place({chart_.x.min, tick.value}).y;
      scene_.items.push_back(line({{s.plotLeft - kTickLength, y}, {s.plotLeft, y}}, kInk, 1.5));
      scene_.items.push_back(text({s.plotLeft - kTickLength - kTickGap, y + kTickSize * 0.35}, utf8Of(tick.label),
                                  kTickSize, TextAnchor::End));
    }
    if (!chart_.x.title.empty())
      scene_.items.push_back(text({(s.plotLeft + s.plotRight) / 2, kReportHeight - kMargin - kAxisTitleSize * 0.25},
                                  utf8Of(chart_.x.title), kAxisTitleSize, TextAnchor::Middle));
    if (!chart_.y.title.empty()) {
      SceneText title = text({kMargin + kAxisTitleSize * 0.8, (s.plotTop + s.plotBottom) / 2}, utf8Of(chart_.y.title),
                             kAxisTitleSize, TextAnchor::Middle);
      title.upward = true;
      scene_.items.push_back(title);
    }
  }

  const ChartDrawing& chart_;
  ReportScene scene_;
  TextMeasure measure_;
};

}  // namespace

ReportScene layoutReport(const ChartDrawing& chart) { return Layout(chart).run(); }

}  // namespace tg

// Fontconfig, which cairo asks for the font, keeps what it has read for the
// life of the process and frees none of it at exit; the leak checker of
// the sanitizer build is told so (the hook is only read there).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
