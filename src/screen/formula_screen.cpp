#include "screen/formula_screen.h"

#include "screen/draw.h"
#include "sheet/cell_names.h"
#include "sheet/number_text.h"
#include "ui/colours.h"

namespace tg {

namespace {
constexpr std::size_t kProgressWidth = 79;
}

// Row 1 is blanked first, so a long reason of an earlier error never shows
// behind a later one; a reason too long for the row is cut at its end.
void FormulaScreen::showOnRow1(const FormulaError& error, const std::string& message) {
  Console& con = ui_.console;
  blankRow(con, 1);
  con.setColour(colours::kFormulaErrorFlash);
  con.writeAt(1, formulaErrorColumn(error), message);
}

void FormulaScreen::formulaError(const FormulaError& error) {
  showPendingProgress();
  const std::string message = formulaErrorText(error);
  Console& con = ui_.console;
  showOnRow1(error, message);
  con.setColour(colours::kMessage);
  con.writeAt(3, 1, message);
  con.setColour(colours::kPlain);
  ui_.errorTone();
}

void FormulaScreen::evaluatorError(const FormulaError& error) {
  ui_.errorTone();
  showOnRow1(error, formulaErrorText(error));
}

void FormulaScreen::bucketLengthUnavailable(const FormulaError& error) {
  showPendingProgress();
  ui_.console.writeAt(3, 1, reasonText(error));
}

void FormulaScreen::iteration(float newValue, float oldValue, float tolerance) {
  showPendingProgress();
  Console& con = ui_.console;
  con.writeAt(3, 1, kBlankLine);
  con.locate(3, 1);
  con.printLine("v1=" + printedNumber(newValue) + " v2=" + printedNumber(oldValue) +
                " Tolerance=" + printedNumber(tolerance));
}

void FormulaScreen::progress(int row, int col, const std::string& formula) {
  rangeWarnings_.forgetCell(row, col);
  if (progressDue_) {
    pendingFormula_ = nullptr;
    showProgress(row, col, formula);
  } else {
    pendingFormula_ = &formula;
    pendingRow_ = row;
    pendingCol_ = col;
  }
}

void FormulaScreen::showPendingProgress() {
  if (!pendingFormula_) return;
  const std::string& formula = *pendingFormula_;
  pendingFormula_ = nullptr;
  showProgress(pendingRow_, pendingCol_, formula);
}

void FormulaScreen::showProgress(int row, int col, const std::string& formula) {
  progressLine_ = referenceText(row, col);
  progressLine_ += " : ";
  progressLine_ += formula;
  progressLine_.resize(kProgressWidth, ' ');
  ui_.console.setColour(colours::kProgress);
  ui_.console.writeAt(3, 1, progressLine_);
}

}  // namespace tg
