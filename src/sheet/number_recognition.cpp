#include "sheet/number_recognition.h"

#include "sheet/sheet.h"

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
    if (c < '+' || c > '9' || c == '/' || c == ',') return false;
  }
  return true;
}

bool isWholeNumber(std::string_view text) {
  text = withoutBlanks(text);
  if (text.empty()) return false;
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - start;
  };
  if (text[i] == '+' || text[i] == '-') ++i;
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

}  // namespace tg
