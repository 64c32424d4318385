// The formula engine on the headless console: F9 over a full sheet of
// chained formulas (target under 2 ms a recalculation, the settling check
// included), the same chain against the sweep, and one evaluation of a
// typical formula.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "formula/cell_evaluation.h"
#include "formula/evaluator.h"
#include "menus/recalculation_commands.h"
#include "platform/headless/headless_platform.h"
#include "sheet/cell_names.h"
#include "sheet/number_text.h"

namespace tg {
namespace {

// Every cell refers to the one swept before it (the column above, or the
// foot of the column to the left); A0 starts the chain.
void fillChainedSheet(Program& p) {
  Sheet& s = p.sheet;
  s.usedLastRow = kMaxRow;
  s.usedLastCol = kMaxCol;
  for (int c = 0; c < kColCount; ++c) {
    for (int r = 0; r < kRowCount; ++r) {
      std::string before = r > 0 ? referenceText(r - 1, c) : c > 0 ? referenceText(kMaxRow, c - 1) : "1";
      s.formula(r, c) = "+" + before + "*1.0001+1";
      s.text(r, c) = padCellText("0");
    }
  }
}

void BM_RecalculateFullSheet(benchmark::State& state) {
  HeadlessPlatform platform;
  Program p(platform);
  fillChainedSheet(p);
  for (auto _ : state) {
    recalculate(p.ui, p.engine, p.formulaScreen.rangeWarnings());
    benchmark::DoNotOptimize(p.sheet.text(kMaxRow, kMaxCol).data());
  }
  if (p.sheet.text(kMaxRow, kMaxCol).find_first_of("0123456789") == std::string::npos)
    state.SkipWithError("the chain did not evaluate");
  state.counters["cells"] =
      benchmark::Counter(static_cast<double>(kRowCount * kColCount) * state.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecalculateFullSheet)->Unit(benchmark::kMillisecond);

// The same sheet in the natural order (target: within 1.5 x the column
// order), the order worked out anew at every F9.
void BM_RecalculateFullSheetNatural(benchmark::State& state) {
  HeadlessPlatform platform;
  Program p(platform);
  fillChainedSheet(p);
  p.sheet.recalcOrder = 3;
  for (auto _ : state) {
    recalculate(p.ui, p.engine, p.formulaScreen.rangeWarnings());
    benchmark::DoNotOptimize(p.sheet.text(kMaxRow, kMaxCol).data());
  }
  if (p.sheet.text(kMaxRow, kMaxCol).find_first_of("0123456789") == std::string::npos)
    state.SkipWithError("the chain did not evaluate");
}
BENCHMARK(BM_RecalculateFullSheetNatural)->Unit(benchmark::kMillisecond);

// The same chain run against the sweep: every cell reads the one swept
// after it, so one F9 leaves every formula but the last unsettled, and the
// check looks for a circle behind each of them. Each F9 carries the values
// one cell further, so the chain settles after 1900 of them: the run stops
// well before.
void BM_RecalculateFullSheetAgainstTheSweep(benchmark::State& state) {
  HeadlessPlatform platform;
  Program p(platform);
  Sheet& s = p.sheet;
  s.usedLastRow = kMaxRow;
  s.usedLastCol = kMaxCol;
  for (int c = 0; c < kColCount; ++c) {
    for (int r = 0; r < kRowCount; ++r) {
      std::string after = r < kMaxRow ? referenceText(r + 1, c) : c < kMaxCol ? referenceText(0, c + 1) : "1";
      s.formula(r, c) = "+" + after + "*1.0001+1";
      s.text(r, c) = padCellText("0");
    }
  }
  for (auto _ : state) {
    recalculate(p.ui, p.engine, p.formulaScreen.rangeWarnings());
    benchmark::DoNotOptimize(p.sheet.text(0, 0).data());
  }
  if (p.sheet.recalcStatus != RecalcStatus::Needed) state.SkipWithError("the chain settled");
}
BENCHMARK(BM_RecalculateFullSheetAgainstTheSweep)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_EvaluateTypicalFormula(benchmark::State& state) {
  HeadlessPlatform platform;
  Program p(platform);
  p.sheet.text(1, 0) = padCellText("3.5");
  p.sheet.text(1, 1) = padCellText("12");
  p.sheet.text(1, 2) = padCellText("16");
  p.sheet.formula(2, 3) = "+A1*B1+@SQRT(C1)/2";
  p.formula.evalRow = 2;
  p.formula.evalCol = 3;
  p.formula.evalMode = EvaluationMode::ByColumns;
  for (auto _ : state) benchmark::DoNotOptimize(evaluateCell(p.engine));
  if (p.sheet.text(2, 3) != padCellText("44")) state.SkipWithError("the formula did not evaluate");
}
BENCHMARK(BM_EvaluateTypicalFormula);

void BM_EvaluateExpression(benchmark::State& state) {
  OperandSlots slots{};
  for (auto _ : state) {
    slots[1] = 0;
    slots[2] = 3.5f;
    slots[3] = 12;
    slots[4] = 4;
    slots[5] = 2;
    benchmark::DoNotOptimize(evaluateExpression(slots, "0+A1*B1+@SQRT|C1|/2", 5));
  }
}
BENCHMARK(BM_EvaluateExpression);

void BM_NumberText(benchmark::State& state) {
  float v = 1.0f / 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(numberText(v));
    v += 1.25f;
  }
}
BENCHMARK(BM_NumberText);

}  // namespace
}  // namespace tg
