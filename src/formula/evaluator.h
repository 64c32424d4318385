// The arithmetic evaluator: cuts a prepared formula text into operators and
// operands and combines the operand slots by precedence, leaving the value in
// slot 1. It never looks at what an operand is; the walk of cell_evaluation
// has already stored operand k's value in slot k. Between a call's two "|"
// marks everything belongs to the call's operand, so an argument such as -2
// does not split it. Pure.
#pragma once

#include <array>
#include <string_view>

#include "formula/formula_state.h"

namespace tg {

using OperandSlots = std::array<float, kSlotCount>;

enum EvaluatorError {
  kEvaluated = 0,
  kCloseWithoutOpen = 1,      // a ")" with no "(" before it
  kOpenNeverClosed = 2,       // a "(" that is never closed
  kDivisionByZero = 3,        // the right operand of "/" is exactly 0
  kOperandsApart = 4,         // two operands separated only by blanks
  kOperandBeforeOpen = 5,     // an operand directly followed by "("
  kOperandAfterClose = 6,     // ")" directly followed by an operand
  kOperatorsTogether = 7,     // two binary operators with not even a blank between
  kTooManyTokens = 8,         // more than 80 tokens
  kMisplacedOperator = 9,     // an operator or ")" where an operand belongs: 2*(-3), 2+ -3, 2+, ()
  kGroupsSideBySide = 10,     // ")" directly followed by "(": (2)(3)
  kOperandCountDiffers = 11,  // the text's operands are not the slots the walk filled
  kRunTimeFault = 12,         // overflow, a negative number to a fractional power, 0 to a negative power
};

// `filledSlots` is the number of operand values the walk stored (slots 1..n);
// a text with another number of operands is refused rather than computed
// with slots that belong to nothing. Every refusal and fault is a code; the
// evaluator throws nothing.
int evaluateExpression(OperandSlots& slots, std::string_view text, int filledSlots);

}  // namespace tg
