// What the @functions and the steam calls compute once their arguments are
// known, shared by their handlers (which read the arguments from the text
// and report what fails) and by the run of compiled formulas
// (compiled_run.h, which gives up where a handler would report). A fault
// is thrown as EvaluationFault (fault_check.h) in both.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engineering/turbine_functions.h"
#include "formula/dispatcher.h"
#include "formula/formula_engine.h"
#include "formula/range_warnings.h"
#include "sheet/cell_names.h"

namespace tg {

// @COLOR: a colour number a cell can take (16 colours, and 16 blinking).
bool isColourNumber(int colour);

// @SOUND's tone, or nothing for a frequency or duration out of range (a
// fault).
struct Tone {
  int hertz = 0, ticks = 0;
};
std::optional<Tone> toneOf(float frequency, float ticks);

// @ITER: whether the two values agree within the tolerance; nothing when
// their difference overflows (a fault).
std::optional<bool> iterationConverged(float newValue, float oldValue, float tolerance);

// @IF's comparison as its reader builds the text ("LESS THAN", ...): an
// index for comparisonHolds, or -1 for a text that names none.
int comparisonIndex(std::string_view text);
bool comparisonHolds(int index, float x, float y);

// @CHOOSE: the argument (1..values) that k names, or 0 when it names none.
int chosenArgument(float k, int values);

// A range function's statistic over the cells of `block`, each read as its
// text's number (a label or an empty cell counts as 0) and told to the
// sweep's watch. Nothing for @AVG of no counted cell; a cell off the sheet
// is a fault.
std::optional<double> rangeStatistic(FormulaEngine& e, RangeStatistic statistic, CellBlock block);

// A steam call whose text gives `given` arguments to `mode` can be
// computed at all: enough arguments, and a first given property of P, T
// or H.
bool steamCallReadable(std::string_view mode, int given);
// The property `wanted` of the state the sheet's formulation gives for the
// arguments; nothing when there is none ("Incorrect values").
std::optional<double> steamCallValue(const FormulaEngine& e, std::string_view mode, char wanted,
                                     std::span<const float> args);

// A turbine call of the cell being evaluated, with what the cell shows now
// for the functions that start from it. A shown value past the single
// range is a fault.
TurbineCall turbineCall(const FormulaEngine& e, std::span<const float> args);
// The warning for a value the method extrapolates, during F9 only.
std::optional<RangeWarning> turbineWarning(const FormulaEngine& e, const TurbineFunction& function,
                                           std::span<const float> args, float value);

}  // namespace tg
