#include "menus/attribute_scope.h"

#include "input/key_reader.h"
#include "screen/draw.h"

namespace tg {

std::optional<AttributeScope> askAttributeScope(Program& p, const std::string& question) {
  Console& con = p.console;
  for (;;) {
    con.setColour(7, 0);
    con.writeAt(1, 1, kBlankLine);
    con.locate(1, 1);
    con.print(question);
    readKeyUpper(p);
    if (isEscape(p.keys)) return std::nullopt;
    if (p.keys.keyText == "O") return AttributeScope::OneCell;
    if (p.keys.keyText == "R") return AttributeScope::EntireRow;
    if (p.keys.keyText == "C") return AttributeScope::EntireColumn;
  }
}

void changeAttributes(Program& p, AttributeScope scope, const std::function<float(float)>& change) {
  Sheet& s = p.sheet;
  auto changeCell = [&](int row, int col) {
    s.attr(row, col) = change(s.attr(row, col));
    drawCell(p, row, col, false);  // cells outside the window are skipped
  };
  switch (scope) {
    case AttributeScope::OneCell:
      changeCell(s.cursorRow, s.cursorCol);
      break;
    case AttributeScope::EntireRow:
      for (int c = 0; c <= kMaxCol; ++c) changeCell(s.cursorRow, c);
      break;
    case AttributeScope::EntireColumn:
      for (int r = 0; r <= kMaxRow; ++r) changeCell(r, s.cursorCol);
      break;
  }
}

}  // namespace tg
