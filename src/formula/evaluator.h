// The arithmetic evaluator: cuts a prepared formula text into operators and
// operands and combines the operand slots by precedence, leaving the value in
// the first operand's slot. It never looks at what an operand is; the walk
// (expression_walk.h) has already stored operand k's value in slot k.
// Between a call's two "|" marks everything belongs to the call's operand,
// so an argument such as -2 does not split it. Pure.
//
// A "+" or "-" where an operand is due (at the start, after an operator or
// "(") is a sign: it applies to the operand after it, powers included, as
// the "0" put before a formula's first sign does: -A1^2 is -(A1^2), 2*-3 is
// -6, 2^-1 is .5.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "formula/formula_state.h"
#include "formula/reduction_step.h"

namespace tg {

using OperandSlots = std::array<float, kSlotCount>;

enum class EvaluatorResult : std::int16_t {
  kEvaluated = 0,
  kCloseWithoutOpen = 1,      // a ")" with no "(" before it
  kOpenNeverClosed = 2,       // a "(" that is never closed
  kDivisionByZero = 3,        // the right operand of "/" is exactly 0
  kOperandsApart = 4,         // two operands separated only by blanks
  kOperandBeforeOpen = 5,     // an operand directly followed by "("
  kOperandAfterClose = 6,     // ")" directly followed by an operand
  kOperatorsTogether = 7,     // two binary operators with not even a blank between
  kTooManyTokens = 8,         // more than 80 tokens
  kMisplacedOperator = 9,     // an operator or ")" where an operand belongs: 2+, *2, (), a sign at the end
  kGroupsSideBySide = 10,     // ")" directly followed by "(": (2)(3)
  kOperandCountDiffers = 11,  // the text's operands are not the slots the walk filled
  kRunTimeFault = 12,         // overflow, a negative number to a fractional power, 0 to a negative power
};

// `slots[1]` is the first operand's slot (slots[0] belongs to no operand):
// the whole slot array for a formula, the part from the slot before an
// argument's first operand for an argument. `filledSlots` is the number of
// operand values the walk stored (slots[1..n]); a text with another number
// of operands is refused rather than computed with slots that belong to
// nothing. Every refusal and fault is a result; the evaluator throws
// nothing.
EvaluatorResult evaluateExpression(std::span<float> slots, std::string_view text, int filledSlots);

// What evaluateExpression would do with `text`, written down instead of
// done: its refusals of the text itself (everything but division by zero
// and run-time faults, which depend on the values), or its steps in order,
// appended to `steps`. `slotCount` is the size of the slot span it would be
// given. The compiled formulas (compiled_formula.h) keep the steps.
EvaluatorResult recordReduction(std::string_view text, int filledSlots, std::size_t slotCount,
                                std::vector<ReductionStep>& steps);
// A recorded step is done again with applyStep (reduction_step.h), the
// evaluator's own arithmetic.

}  // namespace tg
