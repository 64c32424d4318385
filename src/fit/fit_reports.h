// The curve fit's texts as lines of at most 80 columns, for the Data menu to
// print: the coefficient report (mode 2), the values-and-errors table
// (mode 4), the degree dialogue and the message of every fit that failed.
// The numbers of the reports use the number text of the program
// (sheet/number_text.h) with a trailing blank, the table the "##.#####^^^^"
// pattern (scientific_text.h). Pure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fit/curve_fit.h"
#include "fit/fit_state.h"

namespace tg {

using ReportLines = std::vector<std::string>;

// The prompt after the degree dialogue, on the dialogue's page.
inline constexpr std::string_view kNewDegreePrompt = "New Polynomial Degree ";

// The function a fit type fits: "Y = F(X)", "Y = F(LN(X))", "LN(Y) = F(X)"
// or "LN(Y) = F(LN(X))"; empty for no type.
std::string_view fitFunctionText(int type);

// The dialogue shown while the degree is not acceptable for n points.
ReportLines degreeDialogueLines(int pointCount);

// What the Data menu shows for a result that is not a fit: the degree
// dialogue for DegreeDialogue, otherwise the message, whose first line
// names the failure. Empty for a fit.
ReportLines fitFailureLines(const FitResult& result);

// The coefficient report of the current fit, ending with the line that asks
// for a key. Without a current fit: the "Not all data defined" message.
ReportLines coefficientReport(const FitState& fit);

// The table of X, Y, fitted value and percent error of the current fit,
// ending with the line that asks for a key.
ReportLines valuesReport(const FitState& fit);

}  // namespace tg
