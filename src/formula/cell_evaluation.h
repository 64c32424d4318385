// Evaluating one formula cell: the walk over its formula that gives every
// operand a value in its slot and the evaluator over the same text
// (expression_walk.h), and the result or the error stored in the cell. The
// FORMULA prompt is in formula_entry.h, the sweeps in recalculation.h.
#pragma once

#include <string>
#include <string_view>

#include "formula/formula_engine.h"

namespace tg {

inline const std::string kNoCalcText = "  no calc ";

enum class EvaluationOutcome {
  Stored,     // the value is the cell's text
  EmptyCell,  // a reference met an empty cell: nothing shown
  Failed,     // any other error, shown or not
};

// Evaluates cellFormula of (evalRow, evalCol) in evalMode. Every run-time
// fault during the evaluation becomes " Evaluation error in Formula ". A
// failure leaves "  no calc " in the cell on its own; in a sweep "ERROR"
// after a reported error and "  no calc " after any other.
EvaluationOutcome evaluateCell(FormulaEngine& e);

// evaluateCell by the walk over the formula's text alone, never its
// compiled form. The text is the truth: the compiled form must give the
// same cell, the same reports and the same effects, bit for bit, which the
// formula fuzz target and the tests check by evaluating both ways.
EvaluationOutcome evaluateCellByText(FormulaEngine& e);

// evaluateCell of (row, col) in `mode`, which it sets first.
EvaluationOutcome evaluateCellAt(FormulaEngine& e, int row, int col, EvaluationMode mode);

// The call in which the last evaluation failed ("@ELEP", "H@PT": the name
// as the formula writes it, up to its argument list), or empty when it
// failed outside every call (a reference, a number, the arithmetic).
// `formula` is the cell's stored formula.
std::string failedCallName(const FormulaState& f, std::string_view formula);

}  // namespace tg
