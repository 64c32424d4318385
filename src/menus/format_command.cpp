// The format command (Shift-F9, Range Format): sets the format part of the
// attribute of one cell, a row or a column and keeps the colour part.
#include <optional>

#include "input/navigation.h"
#include "input/question.h"
#include "menus/attribute_scope.h"
#include "menus/colour_format.h"

namespace tg {

namespace {

constexpr const char* kFormatQuestion = "format (O)one cell   (R) entire row   (C) entire column O,R,C";
constexpr const char* kFormatLine = "1> ###,###.##   2> ##,###,###   3> ######.###   4> GENERAL  5> HIDE    ";

// The format key 1..5 typed under the format line; nothing after Esc.
// Every other key shows the line again.
std::optional<int> askFormat(Ui& ui) {
  auto show = [&] {
    Console& con = ui.console;
    con.setColour(7, 0);
    con.writeAt(2, 1, kBlankLine);
    con.locate(2, 1);
    con.print(kFormatLine);
  };
  const auto key = askLetter(ui, {show, "12345"});
  if (!key) return std::nullopt;
  ui.screen.cursorCellSnapshot = ui.sheet.cursorText();
  return *key - '0';
}

}  // namespace

void formatCommand(Ui& ui) {
  if (auto scope = askAttributeScope(ui, kFormatQuestion)) {
    if (auto format = askFormat(ui)) {
      changeAttributes(ui, *scope, [&](float attr) { return withFormat(attr, *format); });
      ui.console.setColour(7, 0);
      ui.console.writeAt(2, 1, kBlankLine);
    }
  }
  finishOnSheet(ui, ui.keys.key);
}

}  // namespace tg
