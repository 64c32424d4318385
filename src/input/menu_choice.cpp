#include "input/menu_choice.h"

#include "input/key_reader.h"
#include "screen/draw.h"
#include "ui/colours.h"

namespace tg {

KeyState readMenuKey(Ui& ui, std::string_view menuLine) {
  Console& con = ui.console;
  con.setColour(colours::kPlain);
  con.setCursorVisible(false);
  con.writeAt(1, 1, kBlankLine);
  con.writeAt(2, 1, kBlankLine);
  con.writeAt(1, 1, menuLine);
  con.locate(2, 1);
  con.print("Enter your choice by letter");
  const KeyState key = readKeyUpper(ui);
  // F1 only as the function key: ";" typed has the same code.
  if (key.key == keys::F1) ui.showHelp();
  return key;
}

std::string stepNameOf(std::string_view above, std::string_view label) {
  std::string name(above);
  if (!name.empty()) name += ' ';
  for (char c : label) name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  return name;
}

}  // namespace tg
