// Whether a sweep of F9 settled: the formulas that fetched a cell before
// that cell's own evaluation in the same sweep changed its value computed
// with a value the cell no longer holds, and another sweep would change
// them. The reads are the evaluator's own (fetchCellValue and the range
// functions report each cell they read), so what counts is exactly what
// the formulas fetched. Reads among the cells of a circle (cells that read
// each other, directly or through other formulas) do not count: a circle
// settles through @ITER or not at all, as the sweeps have always treated it.
// The sweeps themselves are recalculation.h's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "formula/formula_engine.h"
#include "sheet/cell_names.h"

namespace tg {

// `reader` computed with the value `cell` held before it changed later in
// the sweep.
struct StaleRead {
  CellRef reader;
  CellRef cell;
  friend bool operator==(const StaleRead&, const StaleRead&) = default;
};

class SweepReads {
 public:
  SweepReads();

  void startSweep();
  // The formula of `reader` fetched `cell`.
  void read(const Sheet& sheet, CellRef reader, CellRef cell);
  // Around the evaluation of the formula of `cell` in the sweep.
  void beforeEvaluation(const Sheet& sheet, CellRef cell);
  void afterEvaluation(const Sheet& sheet, CellRef cell);
  // After the sweep: the reads, outside circles, of cells that changed
  // after them, in the order they were made.
  std::vector<StaleRead> staleReads() const;

 private:
  unsigned sweep_ = 0;
  // Per cell (column * kRowCount + row): the sweep in which it was
  // evaluated, read before that, and changed by its evaluation.
  std::vector<unsigned> evaluatedIn_, readEarlyIn_, changedIn_;
  // Every read of a formula cell in this sweep (reader, cell), and which of
  // them came before the cell's evaluation.
  std::vector<std::pair<int, int>> reads_;
  std::vector<std::size_t> earlyReads_;
  std::string textBefore_;  // of the cell being evaluated, when it was read early
};

// What the evaluator calls for every cell it fetches; nothing outside a
// sweep. The cells wait in cellsRead until tellCellsRead, when the
// evaluation has ended: the run of a compiled formula that gives up leaves
// the walk to fetch them again (compiled_formula.h).
inline void noteCellRead(const FormulaEngine& e, int row, int col) {
  if (e.formula.sweepReads) e.formula.cellsRead.push_back({row, col});
}
void tellCellsRead(FormulaEngine& e);

}  // namespace tg
