// The tables of points the renderer draws from, filled by the Graph menu's
// View (or by the curve fit) and kept between views, since they also hold
// each graph's style. Indexed [row][slot] like the sheet's [row][column].
#pragma once

#include <array>
#include <span>

namespace tg {

constexpr int kSeriesRows = 76;      // rows 0..75
constexpr int kSeriesSlots = 5;      // slots 0..4
constexpr int kMostSeriesPoints = kSeriesRows - 1;

// The plotStyle of a slot: lines and symbols, lines only, symbols only.
constexpr int kStyleBoth = 0, kStyleLine = 1, kStyleSymbols = 2;

// For slot s: seriesX[0][s] is the number of points, seriesX[i][s] and
// seriesY[i][s] (i = 1..count) the points, seriesY[0][s] the plotStyle.
struct SeriesTable {
  std::array<std::array<float, kSeriesSlots>, kSeriesRows> seriesX{};
  std::array<std::array<float, kSeriesSlots>, kSeriesRows> seriesY{};
};

// Slot `slot` holds the pairs (x[i], y[i]) that both spans have, at most
// kMostSeriesPoints of them, drawn in `plotStyle`.
void putSeries(SeriesTable& table, int slot, std::span<const float> x, std::span<const float> y, float plotStyle);

}  // namespace tg
