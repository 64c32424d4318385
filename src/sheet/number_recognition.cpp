/*
 * Three separate text tests: one looks at the first non-blank character, one at which characters
 * occur, one at the full number syntax.
 */
#include "sheet/number_recognition.h"

#include "sheet/sheet.h"
#include "sheet/text_value.h"

namespace tg {

bool startsLikeNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const char c = text[first];
  return c >= '+' && c <= '9';
}

bool readsAsNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  for (char c : text.substr(first)) {
    if (c == 'E' || c == 'D') continue;
    // Order is not checked, so "1-2" or a lone "E" passes; a blank after the digits fails.
    if (c < '+' || c > '9' || c == '/' || c == ',') return false;
  }
  return true;
}

bool isWholeNumber(std::string_view text) {
  text = withoutBlanks(text);
  return !text.empty() && numberLength(text) == text.size();
}

}  // namespace tg
