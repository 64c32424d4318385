#include "input/cell_entry.h"

#include "input/line_editor.h"
#include "input/main_loop.h"
#include "screen/draw.h"

namespace tg {

namespace {

// Any character but + - . digits E D (and also "/" and ",") makes the cell
// GENERAL, so it shows as typed.
bool keepsNumberFormat(const std::string& text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return true;
  for (std::size_t i = first; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == 'E' || c == 'D') continue;
    if (c < 43 || c > 57 || c == '/' || c == ',') return false;
  }
  return true;
}

}  // namespace

void enterLabelOrNumber(Program& p) {
  Sheet& s = p.sheet;
  std::string text = p.keys.keyText;
  text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
  editLine(p, ">", text, "LABEL", 0, p.keys.keyCode, p.keys.extKeyChar);
  if (p.keys.keyCode != 27) {
    s.coverCell(s.cursorRow, s.cursorCol);
    s.cursorFormula().clear();
    s.recalcIndicator = kRecalcOn;
    s.cursorText() = padCellText(text);
    if (attrFormat(s.cursorAttr()) != kFormatHide && !keepsNumberFormat(s.cursorText()))
      s.cursorAttr() = withFormat(s.cursorAttr(), kFormatGeneral);
  }
  p.screen.cursorCellSnapshot = s.cursorText();
  finishOnSheet(p);
}

void editCellText(Program& p) {
  p.keys.keyText = p.sheet.cursorText();
  enterLabelOrNumber(p);
}

void eraseCell(Program& p) {
  Sheet& s = p.sheet;
  s.cursorText() = kBlankCellText;
  s.cursorFormula().clear();
  p.screen.cursorCellSnapshot = kBlankCellText;
  // Right to left, so run-on labels from the left show again.
  for (int i = kWindowCols - 1; i >= 0; --i) drawCell(p, s.cursorRow, s.windowLeftCol + i, false);
  s.cursorAttr() = withFormat(s.cursorAttr(), kFormatComma2);
}

}  // namespace tg
