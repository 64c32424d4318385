// F9's sweeps: every formula of the used extent evaluated once per sweep,
// the sweep repeated while an @ITER has not converged. By columns or by rows
// (each cell visited where it lies, no ordering by dependence), or in the
// natural order (each formula after the formulas it reads, natural_order.h).
// Every sweep is checked for settling (sweep_reads.h): a formula that read
// a cell whose value changed later in the same sweep is told in the result,
// and F9 leaves RECALC lit for it, while the batch run sweeps again.
// The display is asked before each cell whether to stop (Esc), shown the
// cell's progress line and told how each formula's evaluation ended; the F9
// command around it (the busy indicator, the tone, the redraw) is the
// terminal UI's, the batch run (app/batch_run.h) is the other caller.
#pragma once

#include <optional>

#include <vector>

#include "formula/formula_engine.h"
#include "formula/sweep_reads.h"
#include "sheet/cell_names.h"

namespace tg {

enum class RecalcOrder { Columns = 1, Rows = 2, Natural = 3 };

// The recalculation order as recalcOrder holds it: 2 is by rows, 3 the
// natural order, anything else by columns.
RecalcOrder recalcOrderOf(const Sheet& sheet);

enum class RecalcEnd {
  Finished,        // the last sweep left no @ITER asking for another
  Stopped,         // the display asked to stop (Esc)
  StillIterating,  // the pass limit came while an @ITER still asked for more
  NotSettled,      // the pass limit came while formulas still read values that changed after them
};

struct RecalcResult {
  RecalcEnd end = RecalcEnd::Finished;
  std::optional<CellRef> cycleWithoutIter;  // natural order: a circle no @ITER closes
  bool cycleIsSelfReference = false;        // ... made of one formula reading itself
  // The last sweep's reads of values that changed after them (none after a
  // stop): another sweep would change the values of these readers.
  std::vector<StaleRead> staleReads;

  bool settled() const { return staleReads.empty(); }
};

// When the sweeps end: once no @ITER asks for another (F9), or once,
// besides, no formula read a value that changed after it (the batch run).
enum class SweepAgain { WhileIterating, UntilSettled };

// F9 sweeps until the @ITERs agree or the user stops it.
constexpr int kNoPassLimit = 0;

// At most `passLimit` sweeps unless it is kNoPassLimit (UntilSettled needs
// a limit: a chain against the sweep takes a sweep per link). The
// recalculation status becomes Done, or Needed (RECALC stays lit) when the
// values are not settled.
RecalcResult recalculateSheet(FormulaEngine& e, RecalcOrder order, int passLimit = kNoPassLimit,
                              SweepAgain again = SweepAgain::WhileIterating);

}  // namespace tg
