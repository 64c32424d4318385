#include "app/batch_entry.h"

#include <optional>
#include <string>

#include "formula/cell_evaluation.h"
#include "sheet/cell_entry_rules.h"
#include "sheet/number_recognition.h"

namespace tg {

void typeIntoCell(FormulaEngine& e, const CellSetting& setting) {
  if (const std::optional<std::string> number = storedNumberText(setting.text)) {
    storeLabelOrNumber(e.sheet, setting.row, setting.col, *number);
    return;
  }
  if (!startsFormula(setting.text)) {
    storeLabelOrNumber(e.sheet, setting.row, setting.col, setting.text);
    return;
  }
  storeFormula(e.sheet, setting.row, setting.col, typedFormula(setting.text));
  evaluateCellAt(e, setting.row, setting.col, EvaluationMode::SingleCell);
}

}  // namespace tg
