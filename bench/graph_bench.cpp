// Graphs: rendering the fullest chart the Graph menu can ask for, and what
// showing or keeping it costs. Targets: four series of 75 points with both
// grids rendered under 2 ms; a braille frame sent to the terminal in under
// 8 KB; the same chart as the report picture P keeps (described, laid out
// and written) under 30 ms as PNG and under 10 ms as SVG. The braille count is the frame's UTF-8 text plus one cursor
// positioning per row ("ESC [ rr ; 1 H", at most 8 bytes), which is all that
// curses needs to send it to a cleared terminal.
#include <benchmark/benchmark.h>

#include <cmath>

#include "graph/render_graph.h"
#include "graph/report_chart.h"
#include "platform/devices/braille.h"
#include "platform/devices/sixel.h"
#include "platform/graphics/report_picture.h"

namespace tg {
namespace {

constexpr std::size_t kRowPositioningBytes = 8;

SeriesTable fourFullSeries() {
  SeriesTable table;
  for (int s = 0; s < kMostGraphSeries; ++s) {
    table.seriesX[0][static_cast<std::size_t>(s)] = kMostSeriesPoints;
    table.seriesY[0][static_cast<std::size_t>(s)] = 0;  // lines and symbols
    for (int i = 1; i <= kMostSeriesPoints; ++i) {
      table.seriesX[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)] = static_cast<float>(i) * 12.5f;
      table.seriesY[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)] =
          static_cast<float>(1000 + 400 * std::sin(i / 9.0 + s) + 150 * s);
    }
  }
  return table;
}

GraphicsScreen fullChart() {
  GraphicsScreen screen;
  renderGraph("Steam flow, lb/h", "Heat rate, BTU/kWh", fourFullSeries(), kMostGraphSeries, 3, screen);
  return screen;
}

std::size_t brailleTerminalBytes(const GraphicsScreen& screen) {
  return brailleFrameText(brailleFrame(screen)).size() + kGraphicsTextRows * kRowPositioningBytes;
}

void BM_RenderFourSeriesWithGrids(benchmark::State& state) {
  const SeriesTable table = fourFullSeries();
  GraphicsScreen screen;
  for (auto _ : state) {
    GraphResult result = renderGraph("Steam flow, lb/h", "Heat rate, BTU/kWh", table, kMostGraphSeries, 3, screen);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(screen.pixels());
  }
}
BENCHMARK(BM_RenderFourSeriesWithGrids)->Unit(benchmark::kMicrosecond);

void BM_BrailleFrameBytes(benchmark::State& state) {
  const GraphicsScreen chart = fullChart();
  GraphicsScreen full;  // the worst case: a dot pattern in every cell
  for (int y = 0; y < kGraphicsHeight; ++y) full.drawLine({0, y}, {kGraphicsWidth - 1, y});
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = brailleTerminalBytes(chart);
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["chart_bytes"] = static_cast<double>(bytes);
  state.counters["every_cell_bytes"] = static_cast<double>(brailleTerminalBytes(full));
}
BENCHMARK(BM_BrailleFrameBytes)->Unit(benchmark::kMicrosecond);

void BM_SixelPicture(benchmark::State& state) {
  const GraphicsScreen chart = fullChart();
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = sixelPicture(chart).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SixelPicture)->Unit(benchmark::kMillisecond);

void reportPictureOfFourSeries(benchmark::State& state, PictureFormat format) {
  const SeriesTable table = fourFullSeries();
  const SeriesLegends legends{"A: unit 1", "B: unit 2", "C: unit 3", "D: unit 4"};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const ChartView view = describeChartView("Steam flow, lb/h", "Heat rate, BTU/kWh", table, kMostGraphSeries, 3);
    const ChartDrawing report = reportDrawing(view.drawing, "PLANT.TG1: graphs A, B, C and D", legends);
    bytes = reportPicture(report, format).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_ReportPicturePng(benchmark::State& state) { reportPictureOfFourSeries(state, PictureFormat::Png); }
BENCHMARK(BM_ReportPicturePng)->Unit(benchmark::kMillisecond);

void BM_ReportPictureSvg(benchmark::State& state) { reportPictureOfFourSeries(state, PictureFormat::Svg); }
BENCHMARK(BM_ReportPictureSvg)->Unit(benchmark::kMillisecond);

void BM_ReportPicturePdf(benchmark::State& state) { reportPictureOfFourSeries(state, PictureFormat::Pdf); }
BENCHMARK(BM_ReportPicturePdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tg
