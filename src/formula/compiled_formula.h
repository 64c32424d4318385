// A formula compiled from its text: what the evaluation walk
// (expression_walk.h) and the evaluator (evaluator.h) do with that text,
// worked out once, so that a recalculation runs it without reading the text
// again. Operands are resolved to numbers, cells and calls; the arithmetic
// is the evaluator's own reduction, step by step (ReductionStep), so every
// intermediate result is rounded to single precision in the same order.
//
// A compiled formula is the walk's success path only. A formula whose text
// alone makes the walk fail (an unknown function, a bad number, a cell off
// the sheet, a wrong argument count, too many operands, an evaluator
// refusal) is not compiled: the walk evaluates it and reports as ever. A
// run that meets an error that depends on the values (an empty cell, a
// division by zero, a fault) gives up before anything shows, and the walk
// evaluates the formula again from its text, which reports the error in
// its own order and words. formula_compiler.h makes these, compiled_run.h
// runs them, formula_cache.h keeps one per cell.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "formula/reduction_step.h"
#include "sheet/cell_names.h"

namespace tg {

struct FunctionEntry;
struct TurbineFunction;

// A stack machine over single-precision values. A part of the formula (the
// whole formula, or one argument of a call) pushes its operands in the
// order the walk stores them, then its reduction steps work on those
// operands as on slots 1..n, and Collapse leaves the value of the part
// alone in place of them.
enum class CompiledOp : std::uint8_t {
  kNumber,    // push `number`
  kCell,      // push the value of cell (row, col), as fetchCellValue reads it
  kStep,      // `step` on the part's `operands` values on top of the stack
  kCollapse,  // the part's `operands` values give way to the first of them
  kCall,      // call `call` on its `operands` argument values, which give way to its value
};

// Eight bytes: a sweep runs through some ten of these a formula.
struct CompiledInstruction {
  CompiledOp op = CompiledOp::kNumber;
  std::uint8_t operands = 0;
  std::uint8_t first = 0, second = 0;  // kCell: row, column; kStep: the step's left and right slots
  union {
    float number = 0;     // kNumber
    std::int8_t stepOp;   // kStep: the step's operator code
    std::uint16_t call;   // kCall: index into CompiledFormula::calls
  };

  ReductionStep step() const { return {stepOp, first, second}; }
};
static_assert(sizeof(CompiledInstruction) == 8);

// What a call is, as far as its handler's reading of its text goes.
enum class CompiledCallKind : std::uint8_t {
  kNumeric,   // entry->compute over the arguments
  kConstant,  // entry->value, no arguments
  kRange,     // entry->statistic over `block`
  kIf,        // comparison `comparison` of the first two, then the third or fourth
  kChoose,    // the argument the first one names
  kColour,    // colour `block.lastRow` for cell (block.firstRow, block.firstCol)
  kSound,
  kIterate,
  kCurve,
  kTurbine,   // turbine->compute
  kSteam,     // the property `wanted` of mode `mode` from the arguments
};

struct CompiledCall {
  CompiledCallKind kind = CompiledCallKind::kNumeric;
  const FunctionEntry* entry = nullptr;
  const TurbineFunction* turbine = nullptr;
  CellBlock block;
  int comparison = 0;
  // A steam call: its mode (at most six characters) and its property letter.
  std::array<char, 8> mode{};
  std::uint8_t modeLength = 0;
  char wanted = 'H';
};

// Where compiled formulas are written: the compiler appends one formula's
// instructions and calls (formula_cache.h keeps every cell's in one).
struct CompiledCode {
  std::vector<CompiledInstruction> code;
  std::vector<CompiledCall> calls;
};

// One formula, as the cache hands it out: valid until the cache compiles
// another.
struct CompiledFormula {
  std::span<const CompiledInstruction> code;
  std::span<const CompiledCall> calls;
};

}  // namespace tg
