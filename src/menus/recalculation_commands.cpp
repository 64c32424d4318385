#include "menus/recalculation_commands.h"

#include "formula/recalculation.h"
#include "input/menu_choice.h"
#include "screen/draw.h"

namespace tg {

void recalculate(Ui& ui, FormulaEngine& engine) {
  showWait(ui.console);
  recalculateSheet(engine, recalcOrderOf(ui.sheet));
  ui.sheet.recalcIndicator = kBlankCellText;
  ui.platform.tone(250, 1);
  redrawCells(ui);
}

void chooseRecalcOrder(Ui& ui) {
  Sheet& s = ui.sheet;
  const auto letter = chooseFromMenu(ui, "Column  Row", "CR", [&](const KeyState& k) {
    if (k.key != keys::F1) s.recalcOrder = 0;  // F1 showed the help; the order stays
  });
  if (letter) s.recalcOrder = *letter == 'C' ? 1 : 2;
}

}  // namespace tg
