// @COLOR, @SOUND and @ITER act besides giving a value: they colour a cell,
// sound a tone, or tell the recalculation to sweep again. Each still takes
// exactly one operand slot (the colour number, the frequency, the new
// value), so operands after the call keep their places.
#include <cmath>

#include "formula/arguments.h"
#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "formula/formula_values.h"
#include "formula/function_handlers.h"
#include "formula/references.h"
#include "sheet/round_half_even.h"

namespace tg {

namespace {
constexpr int kHighestColour = 31;  // 16 colours, and 16 more blinking
constexpr double kLowestTone = 37, kHighestTone = 32767, kLongestTone = 65535;
}  // namespace

bool isColourNumber(int colour) { return colour >= 0 && colour <= kHighestColour; }

std::optional<Tone> toneOf(float frequency, float ticks) {
  const double hertz = roundHalfEven(frequency);
  const double duration = roundHalfEven(ticks);
  if (!(hertz >= kLowestTone && hertz <= kHighestTone && duration >= 0 && duration <= kLongestTone))
    return std::nullopt;
  return Tone{static_cast<int>(hertz), static_cast<int>(duration)};
}

std::optional<bool> iterationConverged(float newValue, float oldValue, float tolerance) {
  float difference = 0;
  if (!roundedToSingle(double(newValue) - oldValue, difference)) return std::nullopt;
  return std::fabs(difference) < tolerance;
}

// @COLOR(A1,14), @COLOR(A1..14), @COLOR(A1,B14): the first corner is the
// cell, the second corner's row number the colour.
void colourFunction(FormulaEngine& e, const FunctionEntry& entry) {
  FormulaState& f = e.formula;
  const int first = f.nextSlot;
  const bool twoCorners = readRangeArgument(e, openPosition(e, entry));
  if (f.formulaError) return;
  if (!twoCorners) {
    reportFormulaError(e, FormulaErrorReason::WrongArgumentCount);
    return;
  }
  checkCellIndex(f.refRow, f.refCol);
  const int colour = f.rangeLastRow;
  if (!isColourNumber(colour)) {
    reportFormulaError(e, FormulaErrorReason::IncorrectValues);
    return;
  }
  f.pendingColours.push_back({f.refRow, f.refCol, colour});
  storeCallValue(e, first, colour);
}

// @SOUND(frequency, duration in clock ticks); its value is the frequency.
void soundFunction(FormulaEngine& e, const FunctionEntry& entry) {
  const int first = e.formula.nextSlot;
  if (!readCallArguments(e, openPosition(e, entry), entry.argumentCount, CallForm::Lenient)) return;
  const float frequency = e.formula.operandSlots[static_cast<std::size_t>(first)];
  const std::optional<Tone> tone = toneOf(frequency, e.formula.operandSlots[static_cast<std::size_t>(first + 1)]);
  if (!tone) throw EvaluationFault("tone out of range");
  e.display.tone(tone->hertz, tone->ticks);
  storeCallValue(e, first, frequency);
}

// @ITER(new value, old value, tolerance): the recalculation sweeps again
// until the two values agree within the tolerance; the last @ITER of a
// sweep decides. Its value is the new value.
void iterateFunction(FormulaEngine& e, const FunctionEntry& entry) {
  FormulaState& f = e.formula;
  const int first = f.nextSlot;
  if (!readCallArguments(e, openPosition(e, entry), entry.argumentCount, CallForm::Lenient)) return;
  const float newValue = f.operandSlots[static_cast<std::size_t>(first)];
  const float oldValue = f.operandSlots[static_cast<std::size_t>(first + 1)];
  const float tolerance = f.operandSlots[static_cast<std::size_t>(first + 2)];
  f.iterateAgain = true;
  e.display.iteration(newValue, oldValue, tolerance);
  const std::optional<bool> converged = iterationConverged(newValue, oldValue, tolerance);
  if (!converged) throw EvaluationFault("overflow");
  if (*converged) f.iterateAgain = false;
  storeCallValue(e, first, newValue);
}

}  // namespace tg
