// Placeholder entry points until the formula engine lands: each returns to
// the sheet, drawing nothing new. Delete this file when they are built.
#include "formula/formula_entry.h"
#include "formula/recalculation.h"
#include "sheet/go_to.h"

namespace tg {
void enterFormula(Program&, std::string) {}
void recalculate(Program&) {}
void chooseRecalcOrder(Program&) {}
void goToCell(Program&) {}
}  // namespace tg
