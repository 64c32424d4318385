#include "platform/terminal/terminal_glyphs.h"

#include <climits>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/devices/braille.h"
#include "platform/narrow_glyphs.h"

namespace tg {

namespace {

bool localeWrites(char32_t ch) {
  if (ch < 0x80) return true;
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(ch), &state) != static_cast<std::size_t>(-1);
}

// terminfo's acsc has the letter: curses marks those in its map.
bool terminalHasForm(char letter) {
  return (acs_map[static_cast<unsigned char>(letter)] & A_ALTCHARSET) != 0;
}

cchar_t make(wchar_t ch, attr_t attrs, short pair) {
  wchar_t text[2] = {ch, L'\0'};
  cchar_t glyph;
  setcchar(&glyph, text, attrs, pair, nullptr);
  return glyph;
}

}  // namespace

TerminalGlyphs::TerminalGlyphs() {
  for (int byte = 0; byte < 256; ++byte) {
    Form& form = cp437_[static_cast<std::size_t>(byte)];
    const char32_t ch = cp437ToUnicode(static_cast<std::uint8_t>(byte));
    const NarrowGlyph narrow = narrowGlyph(static_cast<std::uint8_t>(byte));
    if (localeWrites(ch)) {
      form = {static_cast<wchar_t>(ch), A_NORMAL};
    } else if (narrow.acs != 0 && terminalHasForm(narrow.acs)) {
      form = {static_cast<wchar_t>(narrow.acs), A_ALTCHARSET};
    } else {
      form = {static_cast<wchar_t>(narrow.ascii), A_NORMAL};
    }
  }
}

cchar_t TerminalGlyphs::glyph(std::uint8_t byte, attr_t attrs, short pair) const {
  const Form& form = cp437_[byte];
  return make(form.ch, attrs | form.attrs, pair);
}

cchar_t TerminalGlyphs::glyph(char32_t ch, attr_t attrs, short pair) const {
  if (localeWrites(ch)) return make(static_cast<wchar_t>(ch), attrs, pair);
  if (std::optional<std::uint8_t> byte = unicodeToCp437(ch)) return glyph(*byte, attrs, pair);
  const char32_t ascii = brailleAsAscii(ch);
  return make(static_cast<wchar_t>(ascii < 0x80 ? ascii : U'?'), attrs, pair);
}

}  // namespace tg
