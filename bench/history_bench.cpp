// Undo, redo and the recovery file on a full sheet of formulas: the
// recovery file formatted and written without fsync (target under 1 ms),
// one command's step found after a change of one cell (it runs after every
// key), the undo of a change of every cell (target under 1 ms), and what a
// hundred steps of full-sheet changes add to the program's memory (target
// under 20 MB, the counter rss_added_MB).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/recovery_store.h"
#include "files/recovery_file.h"
#include "full_sheet.h"
#include "history/sheet_history.h"
#include "graph/graph_series.h"
#include "support/settings_records.h"

namespace tg {
namespace {

// Every formula's text changed: "+A74*1.5+..." becomes "+A74*2.5+...".
void changeEveryFormula(Sheet& s, int step) {
  for (int r = 0; r < kRowCount; ++r)
    for (int c = 0; c < kColCount; ++c) {
      std::string& formula = s.formula(r, c);
      formula[formula.find('*') + 1] = static_cast<char>('0' + step % 10);
      s.text(r, c) = padCellText(std::to_string(step));
    }
}

struct Document {
  Sheet sheet = fullSheetOfFormulas();
  SheetView view;
  std::string fileName = "C:\\PLANT.TG1";
  SheetDocument doc() { return {sheet, view, fileName}; }
};

void BM_RecoveryFileOfFullSheetUnsynced(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("thermogrid-bench-" + std::to_string(::getpid()));
  PosixFileSystem files;
  RecoveryStore store(dir.string(), ::getpid());
  const Sheet sheet = fullSheetOfFormulas();
  const SheetView view{40, 12, 10, 30};
  testing::SettingsRecords records;
  records.graphs.graphs[0].y = rangeOf(CellBlock{0, 1, 75, 1});
  records.print.printTitle = "HEAT BALANCE";
  for (auto _ : state) {
    store.write(files,
                formatRecoveryFile(sheet, view, records.settings, {"C:\\PLANT.TG1", {2027, 3, 1, 14, 5, 9}}),
                Durability::Unsynced);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(store.path()));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecoveryFileOfFullSheetUnsynced)->Unit(benchmark::kMicrosecond);

void BM_RecordOneCellChangeOnFullSheet(benchmark::State& state) {
  Document d;
  SheetDocument doc = d.doc();
  SheetHistory history(doc);
  int step = 0;
  for (auto _ : state) {
    d.sheet.text(40, 12) = padCellText(std::to_string(++step));
    benchmark::DoNotOptimize(history.record(doc, "ENTRY M40"));
  }
}
BENCHMARK(BM_RecordOneCellChangeOnFullSheet)->Unit(benchmark::kMicrosecond);

void BM_UndoOfFullSheetChange(benchmark::State& state) {
  Document d;
  SheetDocument doc = d.doc();
  SheetHistory history(doc);
  changeEveryFormula(d.sheet, 2);
  history.record(doc, "EVERY CELL");
  for (auto _ : state) {
    benchmark::DoNotOptimize(history.undo(doc));
    state.PauseTiming();
    history.redo(doc);
    state.ResumeTiming();
  }
  if (d.sheet.formula(0, 0).find("*2") == std::string::npos) state.SkipWithError("the change was not redone");
}
BENCHMARK(BM_UndoOfFullSheetChange)->Unit(benchmark::kMicrosecond);

// Resident memory in bytes, as the kernel counts it.
double residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

void BM_HundredFullSheetStepsMemory(benchmark::State& state) {
  for (auto _ : state) {
    Document d;
    SheetDocument doc = d.doc();
    SheetHistory history(doc);
    const double before = residentBytes();
    for (int step = 1; step <= 100; ++step) {
      changeEveryFormula(d.sheet, step);
      history.record(doc, "EVERY CELL");
    }
    state.counters["rss_added_MB"] = (residentBytes() - before) / (1024.0 * 1024.0);
    state.counters["step_MB"] = static_cast<double>(history.stepBytes()) / (1024.0 * 1024.0);
    if (history.undoCount() != 100) state.SkipWithError("not every step was kept");
  }
}
BENCHMARK(BM_HundredFullSheetStepsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tg
