// The format command (Shift-F9, Range Format): sets the format part of the
// attribute of one cell, a row or a column and keeps the colour part.
#include <optional>

#include "input/key_reader.h"
#include "input/main_loop.h"
#include "menus/attribute_scope.h"
#include "menus/colour_format.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

constexpr const char* kFormatQuestion = "format (O)one cell   (R) entire row   (C) entire column O,R,C";
constexpr const char* kFormatLine = "1> ###,###.##   2> ##,###,###   3> ######.###   4> GENERAL  5> HIDE    ";

// The format key 1..5 typed under the format line; nothing after Esc.
// Every other key shows the line again.
std::optional<int> askFormat(Program& p) {
  Console& con = p.console;
  for (;;) {
    con.setColour(7, 0);
    con.writeAt(2, 1, kBlankLine);
    con.locate(2, 1);
    con.print(kFormatLine);
    readKeyUpper(p);
    if (isEscape(p.keys)) return std::nullopt;
    p.screen.cursorCellSnapshot = p.sheet.cursorText();
    const double f = textValue(p.keys.keyText);
    if (f >= 1 && f <= 5) return static_cast<int>(f);
  }
}

}  // namespace

void formatCommand(Program& p) {
  if (auto scope = askAttributeScope(p, kFormatQuestion)) {
    if (auto format = askFormat(p)) {
      changeAttributes(p, *scope, [&](float attr) { return withFormat(attr, *format); });
      p.console.setColour(7, 0);
      p.console.writeAt(2, 1, kBlankLine);
    }
  }
  finishOnSheet(p);
}

}  // namespace tg
