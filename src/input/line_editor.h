// The line editor behind every prompt: prompt and text on row 2, title and
// insert indicator on row 3.
#pragma once

#include <string>

#include "ui/ui.h"

namespace tg {

struct EditRules {
  std::string title;    // shown on row 3 before the insert indicator
  int letterShift = 0;  // 32 makes typed letters capitals
  bool formula = false;  // the FORMULA prompt: no blanks, Right never grows the text
};

struct EditResult {
  std::string text;  // the edited text; after Esc the starting text
  KeyEvent endKey;   // Enter, Esc, Up or Down
  bool escaped() const { return endKey == keys::Esc; }
};

// Returns when Enter, Esc, Up or Down ends the input. F1 shows the help and
// goes on editing.
EditResult editLine(Ui& ui, const std::string& prompt, std::string text, const EditRules& rules);

}  // namespace tg
