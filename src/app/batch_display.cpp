#include "app/batch_display.h"

#include <algorithm>

#include "formula/cell_evaluation.h"
#include "sheet/sheet.h"

namespace tg {

void BatchDisplay::evaluated(int row, int col, const FormulaState& state) {
  const std::pair cell{row, col};
  ++evaluations_;
  if (state.formulaError) rangeWarnings_.forgetCell(row, col);
  if (!state.formulaError && !(iterated_ && state.iterateAgain)) {
    kept_.erase(cell);
    return;
  }
  CellOutcome outcome{row, col, {}, false};
  if (state.formulaError) {
    outcome.failure = std::string(withoutBlanks(reasonText(state.formulaError)));
    const std::string call = failedCallName(state, sheet_.cellFormula[row][col]);
    if (!call.empty()) outcome.failure += " in " + call;
  } else {
    outcome.stillIterating = true;
  }
  kept_[cell] = {evaluations_, std::move(outcome)};
}

void BatchDisplay::forget() {
  iterated_ = false;
  evaluations_ = 0;
  kept_.clear();
  rangeWarnings_.clear();
}

std::vector<CellOutcome> BatchDisplay::outcomes() const {
  std::vector<std::pair<long, CellOutcome>> ordered(kept_.size());
  std::transform(kept_.begin(), kept_.end(), ordered.begin(), [](const auto& entry) { return entry.second; });
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<CellOutcome> out;
  for (auto& entry : ordered) out.push_back(std::move(entry.second));
  return out;
}

}  // namespace tg
