// One step of the evaluator's reduction (evaluator.h), as a compiled
// formula keeps it (compiled_formula.h), and the arithmetic of a step,
// which the evaluator and the compiled formulas' run share.
#pragma once

#include <cmath>
#include <cstdint>

#include "numeric/single_precision.h"

namespace tg {

// Operator codes: the places of "+-*/()^" in the evaluator's table, and a
// code of their own for the signs, which take one operand.
namespace operator_code {
constexpr std::int8_t kPlus = 1, kMinus = 2, kTimes = 3, kDivide = 4, kOpen = 5, kClose = 6, kPower = 7;
constexpr std::int8_t kPlusSign = 8, kMinusSign = 9;
}  // namespace operator_code

// slot[left] = slot[left] op slot[right] for a binary operator, or the sign
// applied to slot[right] into slot[left] (the same slot), as 0+x and 0-x;
// rounded to single precision like every intermediate result.
struct ReductionStep {
  std::int8_t op = 0;
  std::uint8_t left = 0, right = 0;
};

enum class StepOutcome : std::uint8_t {
  kDone,
  kDivisionByZero,  // the right operand of "/" is exactly 0
  kFault,           // no finite single: overflow, a negative number to a fractional power, 0 to a negative power
};

// a op b in double, rounded to single precision into `out`; `out` is left
// alone unless the step is done.
inline StepOutcome combineSingles(float a, int op, float b, float& out) {
  using namespace operator_code;
  const double x = a, y = b;
  double result = 0;
  switch (op) {
    case kPlus:
      result = x + y;
      break;
    case kMinus:
      result = x - y;
      break;
    case kTimes:
      result = x * y;
      break;
    case kDivide:
      if (y == 0) return StepOutcome::kDivisionByZero;
      result = x / y;
      break;
    case kPlusSign:
      result = 0.0 + y;
      break;
    case kMinusSign:
      result = 0.0 - y;
      break;
    default:
      result = std::pow(x, y);
      break;
  }
  return roundedToSingle(result, out) ? StepOutcome::kDone : StepOutcome::kFault;
}

// The step on slots[1..]: slots[0] belongs to no operand.
inline StepOutcome applyStep(float* slots, ReductionStep step) {
  return combineSingles(slots[step.left], step.op, slots[step.right], slots[step.left]);
}

}  // namespace tg
