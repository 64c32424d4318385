#include "fit/fit_reports.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "fit/curve_value.h"
#include "fit/scientific_text.h"
#include "sheet/number_text.h"

namespace tg {

namespace {

const char* const kFunctionTexts[] = {"", "Y = F(X)", "Y = F(LN(X))", "LN(Y) = F(X)", "LN(Y) = F(LN(X))"};

// Moves the output to column `column` (counted from 1). The report's fields
// never reach the next tab stop, so the line is only ever padded.
void tabTo(std::string& line, std::size_t column) {
  if (line.size() + 1 < column) line.append(column - 1 - line.size(), ' ');
}

// The tab stops of a coefficient line: "(", the power text, "+".
struct CoefficientColumns {
  std::size_t open, power, plus;
  const char* powerText;
};

CoefficientColumns columnsFor(int type) {
  const auto t = static_cast<std::size_t>(type);
  if (fitUsesLogOfX(type)) return {2 * t, 2 * t + 16, 2 * t + 36, ") *(LN(X))**"};
  return {2 * t + 2, 2 * t + 18, 2 * t + 32, ") *X**"};
}

ReportLines notAllDataDefined() { return {" Not all data defined "}; }

}  // namespace

std::string_view fitFunctionText(int type) { return fitTypeValid(type) ? kFunctionTexts[type] : ""; }

ReportLines degreeDialogueLines(int pointCount) {
  return {"",
          "The designated degree of the polynomial function must be",
          "an integer from 1 to 10 which is less than (" + printedNumber(static_cast<float>(pointCount)) + ") the",
          "number of data points. To continue execution, enter a value",
          "which satisfies this criteria.",
          ""};
}

ReportLines fitFailureLines(const FitResult& result) {
  switch (result.outcome) {
    case FitOutcome::Fitted: return {};
    case FitOutcome::NotAllDataDefined: return notAllDataDefined();
    case FitOutcome::PointCount:
      return {"The input data must consists of at least two ordered pairs,", "but not more than fifty.",
              "THUS, you must revise your data.", "ERROR IN CFIT LINE 150 CALLED"};
    case FitOutcome::CountsDiffer:
      return {"The X and Y data differ in number:" + printedNumber(static_cast<float>(result.pointCount)) +
              "X values," + printedNumber(static_cast<float>(result.yCount)) + "Y values."};
    case FitOutcome::DegreeDialogue: return degreeDialogueLines(result.pointCount);
    case FitOutcome::Logarithm:
      return {"Because Logrithms are not defined for numbers less than zero,",
              "the designated LOG plot cannot fit the data points.", "", "", "ERROR IN CFIT LINE 400 CALLED"};
    case FitOutcome::BeyondSingle: return {"Degree of Polynomial causes values larger than E+35"};
    case FitOutcome::Singular: return {" ***** ERROR IN MATRIX ***** "};
    case FitOutcome::IllConditioned:
      return {"Too ill-conditioned: the coefficients cannot be given to single precision.",
              fitUsesLogOfX(result.type) ? "Choose a lower degree, or divide X by a value near the middle of its range."
                                         : "Choose a lower degree, or measure X from a value near the middle of its range."};
  }
  return {};
}

ReportLines coefficientReport(const FitState& fit) {
  if (!fitReady(fit)) return notAllDataDefined();
  const int m = static_cast<int>(fit.fitDegree) + 1;
  ReportLines lines = {"", "", "Polynomial Coefficients for  is  " + std::string(fitFunctionText(fit.fitType)), "", ""};

  const CoefficientColumns columns = columnsFor(fit.fitType);
  std::string line = fitUsesLogOfY(fit.fitType) ? "LN(Y) =" : "Y =";
  for (int k = 1; k <= m; ++k) {
    tabTo(line, columns.open);
    line += "(" + printedNumber(fit.fitCoefficients[static_cast<std::size_t>(k - 1)]);
    tabTo(line, columns.power);
    line += columns.powerText + printedNumber(static_cast<float>(k - 1));
    if (k < m) {
      tabTo(line, columns.plus);
      line += "+";
    }
    lines.push_back(line);
    line.clear();
  }

  std::string correlation = "Correlation Coefficient =";
  tabTo(correlation, 29);  // the next 14-column print zone
  correlation += printedNumber(fit.fitCorrelation);
  lines.insert(lines.end(), {"", "", correlation, "",
                             "The correlation coeffieient quantifies the polynomial data fit.",
                             "The closer the value is to one, the better the polynomial approximates", "the data. ",
                             "", "", "Press any key to return to menu ..."});
  return lines;
}

ReportLines valuesReport(const FitState& fit) {
  if (!fitReady(fit)) return notAllDataDefined();
  ReportLines lines = {"      X             Y            Y CAL.    PCNT. ERROR"};
  const std::span<const float> x = fitValues(fit.fitDataX), y = fitValues(fit.fitDataY);
  const std::size_t n = std::min({x.size(), y.size(), std::size_t{kMaxFitPoints}});
  for (std::size_t i = 0; i < n; ++i) {
    lines.push_back(scientificText(x[i]) + "  " + scientificText(y[i]) + "  " + scientificText(fit.fitYCal[i]) +
                    "  " + scientificText(fit.fitPercentError[i]));
  }
  lines.insert(lines.end(), {"", "", "Press any key for main menu ..."});
  return lines;
}

}  // namespace tg
