// F9 and a cursor move as keys through the main loop on the headless
// console, on the chained sheet of bench/batch_vs_sc.sh (ARITH.TG1): all
// that a key costs in the terminal but the terminal's own part (curses,
// the pseudo-terminal, the kernel), so terminal_bench.cpp's figures for the
// same keys are to stay within 1.5 times of these.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "bench_sheets.h"
#include "files/native_file.h"
#include "support/scenario.h"

namespace tg {
namespace {

// The scenario with ARITH.TG1 in it, recalculated once so that every cell
// shows its number, as terminal_bench.cpp's runs start.
bool loadChainedSheet(testing::Scenario& s, benchmark::State& state) {
  const std::string& directory = bench::BenchSheets::directory();
  std::ifstream in(directory + "/ARITH.TG1", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (directory.empty() || bytes.empty()) {
    state.SkipWithError("the sheets of bench/batch_vs_sc.sh could not be made (python3?)");
    return false;
  }
  parseNativeWorksheet(bytes, s.sheet(), s.view());
  redrawScreen(s.program.ui);
  s.keys({"F9"}).run();
  return true;
}

void BM_F9KeyHeadless(benchmark::State& state) {
  testing::Scenario s;
  if (!loadChainedSheet(s, state)) return;
  for (auto _ : state) s.keys({"F9"}).run();
  if (s.row(3).find("Not settled") != std::string::npos) state.SkipWithError("the sheet did not settle");
}
BENCHMARK(BM_F9KeyHeadless)->Unit(benchmark::kMicrosecond);

void BM_CursorMoveKeyHeadless(benchmark::State& state) {
  testing::Scenario s;
  if (!loadChainedSheet(s, state)) return;
  bool right = true;
  for (auto _ : state) {
    s.keys({right ? "Right" : "Left"}).run();
    right = !right;
  }
}
BENCHMARK(BM_CursorMoveKeyHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tg
