/*
 * Fills one slot of the table with a series, cut to the shorter span and to 75 points.
 */
#include "graph/series_table.h"

#include <algorithm>
#include <cstddef>

namespace tg {

void putSeries(SeriesTable& table, int slot, std::span<const float> x, std::span<const float> y, float plotStyle) {
  const auto s = static_cast<std::size_t>(slot);
  const std::size_t pairs = std::min({x.size(), y.size(), static_cast<std::size_t>(kMostSeriesPoints)});
  table.seriesX[0][s] = static_cast<float>(pairs);
  table.seriesY[0][s] = plotStyle;
  // Rows past the new count keep older points; the count in row 0 hides them from the renderer.
  for (std::size_t i = 0; i < pairs; ++i) {
    table.seriesX[i + 1][s] = x[i];
    table.seriesY[i + 1][s] = y[i];
  }
}

}  // namespace tg
