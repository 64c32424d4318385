#include "input/question.h"

#include "input/key_reader.h"

namespace tg {

std::optional<char> askLetter(Ui& ui, const Question& question) {
  for (;;) {
    question.show();
    const KeyState& k = readKeyUpper(ui);
    if (isEscape(k)) return std::nullopt;
    if (k.letter != '\0' && question.letters.find(k.letter) != std::string_view::npos) return k.letter;
    if (question.onOtherKey) question.onOtherKey(k);
  }
}

}  // namespace tg
