// The formula engine's working state, shared by the walk, the evaluator's
// caller, the readers and the @functions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formula/formula_cache.h"
#include "formula/formula_errors.h"
#include "sheet/cell_names.h"

namespace tg {

constexpr int kSlotCount = 51;  // slots 0..50; 1..50 hold operands

// A colour that @COLOR gives a cell; applied only when the evaluation that
// asked for it succeeds, so a failed formula changes no other cell.
struct PendingColour {
  std::int16_t row = 0, col = 0;
  int colour = 0;
};

// A character of workFormula that a reader replaced by "|" to mark a call's
// parentheses, and what stood there.
struct CallMark {
  std::size_t at = 0;
  char was = '(';
};

// How an evaluation was started: one cell on its own (the FORMULA prompt),
// or a sweep of F9 by columns or by rows.
enum class EvaluationMode : std::int16_t { SingleCell = 0, ByColumns = 1, ByRows = 2 };

class SweepReads;

struct FormulaState {
  std::string workFormula;
  int scanPos = 1;  // 1-based position in workFormula
  FormulaError formulaError;
  std::array<float, kSlotCount> operandSlots{};
  int nextSlot = 1;
  // The end (0-based, exclusive) of the part of workFormula being walked:
  // the whole formula, or the argument of a call being read.
  std::size_t partEnd = 0;
  std::int16_t refCol = 0, refRow = 0;
  std::int16_t rangeLastCol = 0, rangeLastRow = 0;
  std::int16_t evalRow = 0, evalCol = 0;
  // The 1-based position in workFormula of the call being evaluated (its
  // "@", or a steam call's letter); 0 outside calls. A failure inside a
  // call leaves it there, so the failure can name the call.
  int callPos = 0;
  // The error was shown (reportFormulaError): the evaluation ends, however
  // deep in the arguments of calls it arose.
  bool errorReported = false;
  // Every call mark still in place, in the order they were made; those
  // inside an argument go again once its value is known (expression_walk.h).
  std::vector<CallMark> callMarks;
  EvaluationMode evalMode = EvaluationMode::SingleCell;
  bool iterateAgain = false;  // an @ITER of this sweep has not converged
  // During a sweep, told of every cell a formula fetches (sweep_reads.h),
  // once the evaluation ends: the cells it fetched so far wait here.
  SweepReads* sweepReads = nullptr;
  std::vector<CellRef> cellsRead;
  std::vector<PendingColour> pendingColours;
  // Each cell's value and compiled formula (formula_cache.h).
  FormulaCache cache;
};

}  // namespace tg
