/*
 * Each prompt edits an answer, then has the range reader parse it, leaving the corners and any
 * error in p.formula for the on-sheet checks. The source prompt appends its answer to rangeLabel,
 * which the destination prompt shows. Asking for the destination clears the source corners, even
 * when it is cancelled, so a caller must copy them first.
 */
#include "formula/range_prompts.h"

#include "formula/fault_check.h"
#include "formula/references.h"
#include "input/line_editor.h"
#include "sheet/sheet_commands.h"

namespace tg {

namespace {

constexpr std::int16_t kNoCorner = -10;
constexpr std::size_t kDestinationPromptWidth = 23;

// Until an answer is parsed no corner is on the sheet, so an empty answer
// leaves nothing behind from an earlier prompt.
void clearCorners(FormulaState& f) {
  f.formulaError.clear();
  f.refRow = f.refCol = f.rangeLastRow = f.rangeLastCol = kNoCorner;
}

void parseAnswer(Program& p, const std::string& answer) {
  FormulaState& f = p.formula;
  // The brackets make the answer an argument list, whose opening one stands at 1-based position 1.
  f.workFormula = "(" + answer + ")";
  try {
    readRangeArgument(p, 1);
  } catch (const EvaluationFault&) {
    // a row number past 16 bits names no cell
    clearCorners(f);
    f.formulaError = "ERROR";
  }
}

void askFor(Program& p, const std::string& prompt, std::string& answer) {
  clearCorners(p.formula);
  editLine(p, prompt, answer, " ", 32, p.keys.keyCode, p.keys.extKeyChar);
}

}  // namespace

void promptRangeFrom(Program& p) {
  p.console.writeAt(1, 1, kBlankLine);
  p.console.writeAt(2, 1, kBlankLine);
  std::string answer = referenceText(p.sheet.cursorRow, p.sheet.cursorCol);
  askFor(p, p.formula.rangeLabel, answer);
  if (answer.empty()) {
    p.keys.keyCode = 27;
    return;
  }
  p.formula.rangeLabel += answer;
  parseAnswer(p, answer);
}

void promptRangeTo(Program& p) {
  std::string prompt = p.formula.rangeLabel;
  // Pads only; resizing a longer label would cut it.
  if (prompt.size() < kDestinationPromptWidth) prompt.resize(kDestinationPromptWidth, ' ');
  std::string answer;
  askFor(p, prompt + " TO ", answer);
  if (answer.empty()) {
    p.keys.keyCode = 27;
    return;
  }
  p.formula.destinationText = answer;
  parseAnswer(p, answer);
  showWait(p);
}

bool promptedCellOnSheet(const Program& p) {
  const FormulaState& f = p.formula;
  return f.formulaError.empty() && onSheet(f.rangeLastRow, f.rangeLastCol);
}

bool promptedRangeOnSheet(const Program& p) {
  const FormulaState& f = p.formula;
  if (!promptedCellOnSheet(p)) return false;
  // One typed cell leaves refCol at -10, which onSheet would reject, so the second corner alone
  // decides.
  return f.refCol == kNoCorner || onSheet(f.refRow, f.refCol);
}

}  // namespace tg
