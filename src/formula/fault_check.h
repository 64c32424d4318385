// The formula engine's one fault check. C++ arithmetic does not trap, so
// every evaluator result, every maths-library call, every operand slot and
// every cell index an @function computes passes through here; what is wrong
// becomes an EvaluationFault, which the evaluation of a cell turns into
// "Evaluation error" (cell_evaluation.cpp). No NaN or infinity gets past.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "formula/formula_state.h"
#include "numeric/single_precision.h"

namespace tg {

class EvaluationFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A formula that needs an operand slot past 50: " Formula too long in
// Formula ", not a fault of its arithmetic.
class FormulaTooLong : public EvaluationFault {
 public:
  FormulaTooLong() : EvaluationFault("operand slot beyond 50") {}
};

// A result rounded to single precision; NaN, infinity and overflow of the
// single range are faults.
float checkedSingle(double value);
// The same check without the throw is roundedToSingle
// (numeric/single_precision.h), for the compiled formulas' run, which
// gives up rather than fault.

// A rounded row or column number as a 16-bit whole number; overflow is a fault.
std::int16_t checkedInt16(double wholeNumber);

// Slot k of the operand slots; slots past 50 do not exist (FormulaTooLong).
float& operandSlot(FormulaState& f, int k);

// Throws unless (row, col) lies on the sheet.
void checkCellIndex(int row, int col);

}  // namespace tg
