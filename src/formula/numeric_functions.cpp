// The numeric @functions of fixed arity (@EXP .. @C_TO_F, @ROUND, @LINEAR,
// @FF): read the list, check the count, compute with the values as they
// stand (a failed fetch left 0 in its slot and stops the walk after the
// call), store the value. The computations are in maths_functions.cpp.
#include "formula/arguments.h"
#include "formula/function_handlers.h"

namespace tg {

void numericFunction(FormulaEngine& e, const FunctionEntry& entry) {
  const int first = e.formula.nextSlot;
  if (!readCallArguments(e, openPosition(e, entry), entry.argumentCount, CallForm::Lenient)) return;
  const auto args =
      std::span<const float>(e.formula.operandSlots)
          .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(entry.argumentCount));
  storeCallValue(e, first, entry.compute(args));
}

}  // namespace tg
