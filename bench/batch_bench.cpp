// The batch run inside the process, for bench/batch_vs_sc.sh: the sheet
// file that TG_BENCH_SHEET names recalculated as --recalc recalculates it
// (the engine's cost, without reading or writing the file), and the whole
// run with the CSV of A0..Y75 written to memory. Without TG_BENCH_SHEET
// both are skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch_display.h"
#include "app/batch_run.h"
#include "app/command_line.h"
#include "support/settings_records.h"
#include "files/file_names.h"
#include "files/worksheet_files.h"
#include "formula/recalculation.h"

namespace tg {
namespace {

const char* benchSheet(benchmark::State& state) {
  const char* path = std::getenv("TG_BENCH_SHEET");
  if (!path) state.SkipWithError("TG_BENCH_SHEET names no sheet (bench/batch_vs_sc.sh sets it)");
  return path;
}

void BM_RecalculateSheetFile(benchmark::State& state) {
  const char* path = benchSheet(state);
  if (!path) return;
  FileService files(std::make_unique<PosixFileSystem>(), FileService::DriveMap{});
  auto sheet = std::make_unique<Sheet>();
  SheetView view;
  testing::SettingsRecords records;
  readWorksheet(files, path, formatOfGivenName(path), *sheet, view, records.settings);
  FormulaState formula;
  FitState fit;
  BatchDisplay display(*sheet);
  FormulaEngine engine{*sheet, formula, fit, display};
  for (auto _ : state) {
    if (recalculateSheet(engine, RecalcOrder::Columns, kDefaultPassLimit).end != RecalcEnd::Finished)
      state.SkipWithError("the sheet did not settle");
    benchmark::DoNotOptimize(sheet->cellText[kMaxRow][kMaxCol].data());
  }
}
BENCHMARK(BM_RecalculateSheetFile)->Unit(benchmark::kMillisecond);

void BM_BatchRunToMemory(benchmark::State& state) {
  const char* path = benchSheet(state);
  if (!path) return;
  const std::vector<std::string_view> args = {"--recalc", path, "--csv", "A0..Y75"};
  const CommandLine line = parseCommandLine(args);
  for (auto _ : state) {
    FileService files(std::make_unique<PosixFileSystem>(), FileService::DriveMap{});
    std::ostringstream out, err;
    if (runBatch(line.batch, files, out, err) != kBatchSucceeded) state.SkipWithError(err.str().c_str());
    benchmark::DoNotOptimize(out.str().data());
  }
}
BENCHMARK(BM_BatchRunToMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tg
