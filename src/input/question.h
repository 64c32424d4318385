// The one question helper: every question and menu that waits for one of a
// few letters asks through it. It shows the question, reads a key with
// letter conversion, and asks again until the answer is one of the letters
// or Esc. Menu lines are one kind of question (menu_choice.h).
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "ui/ui.h"

namespace tg {

struct Question {
  std::function<void()> show;  // draws the question; called before each key
  std::string_view letters;    // the answers it takes
  // Called with each key that is no answer before the question is shown
  // again (for the questions whose wrong key has an effect of its own).
  std::function<void(const KeyState&)> onOtherKey = {};
};

// The letter typed, or nothing after Esc.
std::optional<char> askLetter(Ui& ui, const Question& question);

}  // namespace tg
