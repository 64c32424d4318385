// One step of the evaluator's reduction (evaluator.h), as a compiled
// formula keeps it (compiled_formula.h).
#pragma once

#include <cstdint>

namespace tg {

// slot[left] = slot[left] op slot[right] for a binary operator (codes 1..4
// and 7 of "+-*/()^"), or the sign (8 "+", 9 "-") applied to slot[left], as
// 0+x and 0-x; rounded to single precision like every intermediate result.
struct ReductionStep {
  std::int8_t op = 0;
  std::uint8_t left = 0, right = 0;
};

}  // namespace tg
