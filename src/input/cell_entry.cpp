#include "input/cell_entry.h"

#include "input/line_editor.h"
#include "input/navigation.h"
#include "screen/draw.h"
#include "sheet/cell_entry_rules.h"

namespace tg {

void enterLabelOrNumber(Ui& ui, const std::string& startText) {
  Sheet& s = ui.sheet;
  std::string text = startText;
  text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
  const EditResult edit = editLine(ui, ">", text, {"LABEL", 0});
  if (!edit.escaped()) {
    storeLabelOrNumber(s, s.cursorRow, s.cursorCol, edit.text);
    redrawRowCells(ui, s.cursorRow);
  }
  ui.screen.cursorCellSnapshot = s.cursorText();
  finishOnSheet(ui, edit.endKey);
}

void editCellText(Ui& ui) { enterLabelOrNumber(ui, ui.sheet.cursorText()); }

void eraseCell(Ui& ui) {
  Sheet& s = ui.sheet;
  s.cursorText() = kBlankCellText;
  s.cursorFormula().clear();
  ui.screen.cursorCellSnapshot = kBlankCellText;
  // Right to left, so run-on labels from the left show again.
  redrawRowCells(ui, s.cursorRow);
  s.cursorAttr() = withFormat(s.cursorAttr(), kFormatComma2);
}

}  // namespace tg
