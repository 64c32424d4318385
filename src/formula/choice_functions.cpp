// @IF(x comparison y, a, b) and @CHOOSE(k, v1, v2, ...): the call's value
// is one of its arguments.
#include <array>
#include <string_view>

#include "formula/arguments.h"
#include "formula/formula_errors.h"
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

const Comparison* findComparison(const std::string& text) {
  for (const Comparison& c : kComparisons)
    if (c.text == text) return &c;
  return nullptr;
}

float slotValue(const Program& p, int k) { return p.formula.operandSlots[static_cast<std::size_t>(k)]; }

}  // namespace

void ifFunction(Program& p, const FunctionEntry& entry) {
  FormulaState& f = p.formula;
  const int first = f.nextSlot;
  std::string comparisonText;
  if (!readComparisonArguments(p, openPosition(p, entry), comparisonText)) {
    reportFormulaError(p);
    return;
  }
  const Comparison* comparison = findComparison(comparisonText);
  if (!comparison) {
    f.formulaError = " Compairson not reconized";
    reportFormulaError(p);
    return;
  }
  if (f.nextSlot != first + entry.argumentCount) {
    reportWrongArgumentCount(p);
    return;
  }
  const bool holds = comparison->holds(slotValue(p, first), slotValue(p, first + 1));
  storeCallValue(p, first, slotValue(p, holds ? first + 2 : first + 3));
}

void chooseFunction(Program& p, const FunctionEntry& entry) {
  FormulaState& f = p.formula;
  const int first = f.nextSlot;
  if (!readArguments(p, openPosition(p, entry))) return;
  const int values = f.nextSlot - first - 1;
  const double k = roundHalfEven(slotValue(p, first));
  if (k < 1 || k > values) {
    reportWrongArgumentCount(p);
    return;
  }
  storeCallValue(p, first, slotValue(p, first + static_cast<int>(k)));
}

}  // namespace tg
