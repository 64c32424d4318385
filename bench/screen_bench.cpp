// Drawing the sheet on the headless console: a full redraw and one cursor
// move on a window full of numbers and labels.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "input/navigation.h"
#include "platform/headless/headless_platform.h"
#include "screen/draw.h"

namespace tg {
namespace {

void fillWindow(Program& p) {
  for (int r = 0; r < kWindowRows; ++r) {
    for (int c = 0; c < kWindowCols; ++c) {
      p.sheet.text(r, c) = (r + c) % 3 == 0 ? "     Label" : padCellText(std::to_string(r * 1234.5 + c));
    }
  }
}

void BM_RedrawScreen(benchmark::State& state) {
  HeadlessPlatform platform;
  Program p(platform);
  fillWindow(p);
  for (auto _ : state) {
    redrawScreen(p.ui);
    benchmark::DoNotOptimize(p.ui.console.generation());
  }
}
BENCHMARK(BM_RedrawScreen);

void BM_CursorMoveWithHighlight(benchmark::State& state) {
  HeadlessPlatform platform;
  Program p(platform);
  fillWindow(p);
  redrawScreen(p.ui);
  int step = 0;
  for (auto _ : state) {
    finishOnSheet(p.ui, (step++ / 6) % 2 == 0 ? keys::Right : keys::Left);
    showStatusLine(p.ui);
    highlightCursorCell(p.ui);
  }
}
BENCHMARK(BM_CursorMoveWithHighlight);

}  // namespace
}  // namespace tg
