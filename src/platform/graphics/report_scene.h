// A report picture laid out: paths and texts in the picture's own units
// (pixels of the 1600 x 1000 PNG, user units of the SVG; the PDF scales
// them), in drawing order. report_layout.h makes it from a chart
// description; report_cairo.h and report_svg.h write it out, so every
// format shows the same picture.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/graphics/chart_drawing.h"

namespace tg {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

struct ScenePoint {
  double x = 0, y = 0;  // y downward
};

struct SceneStroke {
  Rgb colour;
  double width = 1;
  std::vector<double> dashes;  // on, off, ...; empty for solid
};

struct ScenePath {
  std::vector<ScenePoint> points;
  bool closed = false;
  std::optional<Rgb> fill;
  std::optional<SceneStroke> stroke;
};

enum class TextAnchor { Start, Middle, End };

struct SceneText {
  ScenePoint at;  // the baseline's start, middle or end
  std::string utf8;
  double size = 12;
  bool bold = false;
  bool upward = false;  // turned a quarter left, reading from the bottom up
  TextAnchor anchor = TextAnchor::Start;
  Rgb colour;
};

using SceneItem = std::variant<ScenePath, SceneText>;

struct ReportScene {
  double width = 0, height = 0;
  Rgb background{1, 1, 1};
  std::string title;  // UTF-8: the chart's heading, for a picture's own title
  std::vector<SceneItem> items;
  // Where the chart's window lies in the picture.
  double plotLeft = 0, plotTop = 0, plotRight = 0, plotBottom = 0;
  ChartAxis x, y;

  ScenePoint place(ChartPoint p) const {
    return {plotLeft + (static_cast<double>(p.x) - x.min) / (static_cast<double>(x.max) - x.min) * (plotRight - plotLeft),
            plotBottom - (static_cast<double>(p.y) - y.min) / (static_cast<double>(y.max) - y.min) * (plotBottom - plotTop)};
  }
};

}  // namespace tg
