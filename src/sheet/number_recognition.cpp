#include "sheet/number_recognition.h"

#include <cmath>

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

std::optional<std::string> storedNumberText(std::string_view text) {
  if (!isWholeNumber(text)) return std::nullopt;
  std::string number(withoutBlanks(text));
  if (!std::isfinite(textValue(number))) return std::nullopt;
  for (char& c : number)
    if (c == 'e' || c == 'd') c = static_cast<char>(c - 'a' + 'A');
  return number;
}

namespace {

// A text that starts with a no-break blank of its own is marked too, so
// that a writer can tell the mark from the text and take off only the mark.
bool needsLabelMark(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return startsLikeNumber(text) || (first != std::string_view::npos && text[first] == kLabelMark);
}

}  // namespace

std::string keptAsLabel(std::string text) {
  if (needsLabelMark(text)) text.insert(text.begin(), kLabelMark);
  return text;
}

std::string withoutLabelMark(std::string_view text) {
  std::string out(text);
  const std::size_t first = out.find_first_not_of(' ');
  if (first != std::string::npos && out[first] == kLabelMark && needsLabelMark(out.substr(first + 1)))
    out.erase(first, 1);
  return out;
}

}  // namespace tg
