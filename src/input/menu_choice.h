// One-line menus: the menu line on row 1, "Enter your choice by letter" on
// row 2, one key with letter conversion, asked again until it names a
// command; F1 shows the help, then the same menu again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/ui.h"

namespace tg {

// Rows 1 and 2 of a menu: `menuLine` and "Enter your choice by letter", in
// the menus' colours, the cursor hidden.
void showMenuLines(Console& con, std::string_view menuLine);

// The letter of `letters` typed; nothing after Esc. `onOtherKey` sees every
// other key (F1 included, after the help) before the menu is shown again.
std::optional<char> chooseFromMenu(Ui& ui, const std::string& menuLine, std::string_view letters,
                                   const std::function<void(const KeyState&)>& onOtherKey = {});

// Where a menu leaf sends the user when it is done.
enum class MenuResult {
  ShowMenuAgain,  // the menu that called it is shown again
  BackToSheet,    // out of the menus, to the main loop
};

}  // namespace tg
