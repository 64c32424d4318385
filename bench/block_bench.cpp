// The block operations on a full sheet: inserting a row at row 0 of 76 x 25
// formula cells, which moves every row and retargets every formula (target
// under 5 ms), and a Copy of the whole upper half with reference shifting.
#include <benchmark/benchmark.h>

#include "formula/block_operations.h"
#include "formula/row_column_operations.h"
#include "full_sheet.h"

namespace tg {
namespace {

void BM_InsertRowAtTopOfFullSheet(benchmark::State& state) {
  const Sheet full = fullSheetOfFormulas();
  Sheet s = full;
  for (auto _ : state) {
    state.PauseTiming();
    s = full;
    state.ResumeTiming();
    acceptLastLineLoss(s, Axis::kRow);
    insertRow(s, 0);
    benchmark::DoNotOptimize(s.formula(kMaxRow, kMaxCol).data());
  }
  // Row 1 holds the old row 0, whose references moved down one row.
  if (s.formula(1, 0) != "+A75*1.5+B1-@SUM(A1..A75)") state.SkipWithError("the formulas were not retargeted");
}
BENCHMARK(BM_InsertRowAtTopOfFullSheet)->Unit(benchmark::kMillisecond);

void BM_CopyHalfSheetWithShifting(benchmark::State& state) {
  const Sheet full = fullSheetOfFormulas();
  Sheet s = full;
  const CellBlock upperHalf{0, 0, 37, kMaxCol};
  for (auto _ : state) {
    state.PauseTiming();
    s = full;
    state.ResumeTiming();
    const BlockResult result = copyBlock(s, upperHalf, {38, 0}, CopyReferences::kShifted);
    benchmark::DoNotOptimize(result.refusal);
  }
  if (s.formula(39, 0) != "+A38*1.5+B39-@SUM(A38..A112)") state.SkipWithError("the formulas were not shifted");
}
BENCHMARK(BM_CopyHalfSheetWithShifting)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tg
