// Where each part of a report picture goes on its 1600 x 1000 page: the
// heading centred on top, the legend under it in rows, the plot below with
// its frame, outward ticks, numbers beside them and the grid across, the X
// title under the numbers and the Y title turned up along the left edge.
// Series take a colour, dash and marker by their look, the h-s background
// shades of grey behind them. Text is measured in the picture's font
// (DejaVu Sans) through cairo, so the margins fit the numbers.
#pragma once

#include "platform/graphics/chart_drawing.h"
#include "platform/graphics/report_scene.h"

namespace tg {

constexpr double kReportWidth = 1600;
constexpr double kReportHeight = 1000;
// The font of every text, as cairo and an SVG viewer look it up.
inline constexpr const char* kReportFont = "DejaVu Sans";

// The texts of `chart` are code page 437; the scene's are UTF-8.
ReportScene layoutReport(const ChartDrawing& chart);

}  // namespace tg
