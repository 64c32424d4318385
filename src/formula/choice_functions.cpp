// @IF(x comparison y, a, b) and @CHOOSE(k, v1, v2, ...): the call's value
// is one of its arguments.
#include <array>
#include <string_view>

#include "formula/arguments.h"
#include "formula/formula_errors.h"
#include "formula/formula_values.h"
#include "formula/function_handlers.h"
#include "sheet/round_half_even.h"

namespace tg {

namespace {

struct Comparison {
  std::string_view text;  // as the reader builds it from "<", "<=", "<>", ...
  bool (*holds)(float x, float y);
};

constexpr std::array<Comparison, 6> kComparisons = {{
    {"LESS THAN", [](float x, float y) { return x < y; }},
    {"GREATER THAN", [](float x, float y) { return x > y; }},
    {"EQUALS", [](float x, float y) { return x == y; }},
    {"LESS THAN OR EQUAL", [](float x, float y) { return x <= y; }},
    {"GREATER THAN OR EQUAL", [](float x, float y) { return x >= y; }},
    {"LESS THANGREATER THAN", [](float x, float y) { return x != y; }},
}};

float slotValue(const FormulaEngine& e, int k) { return e.formula.operandSlots[static_cast<std::size_t>(k)]; }

}  // namespace

int comparisonIndex(std::string_view text) {
  for (std::size_t i = 0; i < kComparisons.size(); ++i)
    if (kComparisons[i].text == text) return static_cast<int>(i);
  return -1;
}

bool comparisonHolds(int index, float x, float y) { return kComparisons[static_cast<std::size_t>(index)].holds(x, y); }

int chosenArgument(float k, int values) {
  const double chosen = roundHalfEven(k);
  return chosen < 1 || chosen > values ? 0 : static_cast<int>(chosen);
}

void ifFunction(FormulaEngine& e, const FunctionEntry& entry) {
  FormulaState& f = e.formula;
  const int first = f.nextSlot;
  std::string comparisonText;
  const ArgumentsRead read = readComparisonArguments(e, openPosition(e, entry), comparisonText);
  if (read == ArgumentsRead::kStopped) return;
  if (read == ArgumentsRead::kUnclosed) {
    reportFormulaError(e);
    return;
  }
  const int comparison = comparisonIndex(comparisonText);
  if (comparison < 0) {
    reportFormulaError(e, FormulaErrorReason::ComparisonNotRecognised);
    return;
  }
  if (f.nextSlot != first + entry.argumentCount) {
    reportFormulaError(e, FormulaErrorReason::WrongArgumentCount);
    return;
  }
  const bool holds = comparisonHolds(comparison, slotValue(e, first), slotValue(e, first + 1));
  storeCallValue(e, first, slotValue(e, holds ? first + 2 : first + 3));
}

void chooseFunction(FormulaEngine& e, const FunctionEntry& entry) {
  FormulaState& f = e.formula;
  const int first = f.nextSlot;
  if (readArguments(e, openPosition(e, entry)) != ArgumentsRead::kClosed) return;
  const int chosen = chosenArgument(slotValue(e, first), f.nextSlot - first - 1);
  if (chosen == 0) {
    reportFormulaError(e, FormulaErrorReason::WrongArgumentCount);
    return;
  }
  storeCallValue(e, first, slotValue(e, first + chosen));
}

}  // namespace tg
