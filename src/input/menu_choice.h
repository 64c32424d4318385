// One-line menus. A menu is a table of items, each a letter, its label on
// the menu line and its command; the menu line on row 1 and the letters the
// menu takes are both made from the table, so a new command is one row.
// One runner shows every menu: the line, "Enter your choice by letter" on
// row 2, one key with letter conversion, asked again until a command ends
// the menu or Esc is typed; F1 shows the help, then the same menu again.
// Each table lives beside its commands (README lists where); questions
// that are no menu line (O, R or C; the format number) ask through
// question.h.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/ui.h"

namespace tg {

// Where a command sends the user when it is done, and what a whole menu
// tells the menu (or the main loop) that opened it.
enum class MenuResult {
  ShowMenuAgain,  // the menu that ran the command is shown again
  ShowMenuAbove,  // that menu ends too: the menu above it is shown again
  BackToSheet,    // out of the menus, to the main loop
};

// `Context` is what the menu's commands work on: the program for the menu
// tree, a small record of references for the menus of one part.
template <typename Context>
struct MenuItem {
  char letter;             // a capital; typed in either case
  std::string_view label;  // its word on the menu line
  MenuResult (*command)(Context& context);
  // Set one blank after the label before it instead of two, as the letters
  // of a group stand on the line ("A B C D").
  bool grouped = false;
};

template <typename Context>
struct Menu {
  std::span<const MenuItem<Context>> items;
  // Called with every key read (after F1's help), before anything else.
  void (*everyKey)(Context& context) = nullptr;
  // A key that is none of the letters, nor Esc; without it the menu is
  // shown again.
  MenuResult (*otherKey)(Context& context, const KeyState& key) = nullptr;
  // Runs an item's command, for the menus that report their commands'
  // failures themselves; without it the command is called as it is.
  MenuResult (*runItem)(Context& context, const MenuItem<Context>& item) = nullptr;
};

// The labels two blanks apart (one before a grouped label), then `after`
// two blanks on, where a menu line names what it is about.
template <typename Context>
std::string menuLine(std::span<const MenuItem<Context>> items, std::string_view after = {}) {
  std::string line;
  for (const MenuItem<Context>& item : items) {
    if (!line.empty()) line += item.grouped ? " " : "  ";
    line += item.label;
  }
  if (!after.empty()) line.append("  ").append(after);
  return line;
}

// Rows 1 and 2 of a menu, then one key read with letter conversion; F1
// has shown the help when this returns.
KeyState readMenuKey(Ui& ui, std::string_view menuLine);

// The undo step's name of a menu's command: the labels on the way to it, in
// capitals ("GRAPH A X").
std::string stepNameOf(std::string_view above, std::string_view label);

// Shows the menu until a command ends it or Esc is typed. BackToSheet when
// a command says so; ShowMenuAgain after Esc and after a command's
// ShowMenuAbove, so the caller shows its own menu again. Each command that
// ends is an undo step of its own when it changed the sheet.
template <typename Context>
MenuResult runMenu(Ui& ui, const Menu<Context>& menu, Context& context, std::string_view after = {}) {
  const std::string line = menuLine(menu.items, after);
  const std::string above = ui.stepName;
  for (;;) {
    const KeyState key = readMenuKey(ui, line);
    if (menu.everyKey) menu.everyKey(context);
    if (isEscape(key)) return MenuResult::ShowMenuAgain;
    const MenuItem<Context>* chosen = nullptr;
    for (const MenuItem<Context>& item : menu.items)
      if (item.letter == key.letter) chosen = &item;
    MenuResult result = MenuResult::ShowMenuAgain;
    if (chosen) {
      ui.stepName = stepNameOf(above, chosen->label);
      result = menu.runItem ? menu.runItem(context, *chosen) : chosen->command(context);
    } else if (menu.otherKey) {
      result = menu.otherKey(context, key);
    }
    ui.record->commandEnded(ui.stepName);
    ui.stepName = above;
    if (result == MenuResult::BackToSheet) return result;
    if (result == MenuResult::ShowMenuAbove) return MenuResult::ShowMenuAgain;
  }
}

}  // namespace tg
