// The h-s (Mollier) chart behind a graph of entropies (X, BTU/(lb·°F))
// against enthalpies (Y, BTU/lb): the saturation line, the critical point
// and isobars at round pressures spanning the graph's points, computed with
// the sheet's steam formulation and clipped to the chart's window. A chart
// is drawn so when its X axis title begins with "h-s" (in any case, after
// any blanks), and on the chart view while M shows it. Pure, given the
// steam routine.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engineering/steam_properties.h"
#include "platform/graphics/chart_drawing.h"

namespace tg {

// The steam property routine of the sheet's formulation.
using SteamRoutine = std::function<void(std::string_view mode, SteamState& state)>;

bool isMollierTitle(std::string_view xTitle);

// The pressures of the isobars, psia: 1, 2 and 5 times the powers of ten
// from the largest at or below the lowest pressure of the points to the
// smallest at or above the highest (whole powers of ten alone when that
// would be more than 13 lines). Empty when no point is a steam state.
std::vector<double> isobarPressures(double lowest, double highest);

// The background for `chart`'s window and series; `steamName` names the
// formulation in the isobars' legend.
ChartBackground mollierBackground(const ChartDrawing& chart, const SteamRoutine& steam, std::string_view steamName);
// The same in a sheet's formulation: "isobars, psia (1969 steam equation)"
// or "(IAPWS-IF97)".
ChartBackground mollierBackground(const ChartDrawing& chart, SteamFormulation formulation);

// The parts of a polyline inside the window [xMin, xMax] x [yMin, yMax],
// each a polyline of its own.
std::vector<std::vector<ChartPoint>> clipToWindow(const std::vector<ChartPoint>& line, const ChartAxis& x,
                                                  const ChartAxis& y);

}  // namespace tg
