// Argument lists of @function calls and the call's place in the operand
// slots. The readers overwrite the call's "(" and ")" with "|", so that the
// evaluator takes the whole call for one operand; the n arguments land in
// slots nextSlot.. and the call's value then takes the first of them.
#pragma once

#include <string>

#include "formula/formula_engine.h"

namespace tg {

// Each argument is a number literal (a sign allowed) or, when it holds a
// letter, a cell reference: column from the last letter, row from the other
// characters. Leaves scanPos after the closing "|". Returns false when the
// text ends without ")" (formulaError "ERROR"); a failed fetch sets
// formulaError and reading goes on.
bool readArguments(FormulaEngine& e, int openPos);

// The reader of @IF: "<", ">" and "=" also end an argument, and build the
// comparison text ("LESS THAN", "GREATER THAN OR EQUAL", ...).
bool readComparisonArguments(FormulaEngine& e, int openPos, std::string& comparison);

enum class CallForm {
  Lenient,  // a failed fetch leaves 0 in its slot; the walk stops silently after the call
  Strict,   // a failed fetch or a missing ")" is reported at once
};

// The arguments of a fixed-arity call, which must number `count`
// (" Wrong number of arguments in Formula " otherwise). Returns false when
// the call must stop.
bool readCallArguments(FormulaEngine& e, int openPos, int count, CallForm form);

// The call's value into slot `first`, the following operands after it.
void storeCallValue(FormulaEngine& e, int first, double value);

}  // namespace tg
