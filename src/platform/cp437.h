// Code page 437, the character set of the console pages, against Unicode.
// One forward table gives the glyph of every byte; the reverse lookup is
// derived from it. Used by the terminal (bytes shown as Unicode, typed
// Unicode taken back as bytes), by anything else that shows pages, and by
// the batch run, whose arguments come and whose output goes as UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// The glyph shown for a byte. Bytes 1..31 and 127 show their pictures
// (smileys, arrows, ...) as the text screen did; byte 0 shows as a blank.
char32_t cp437ToUnicode(std::uint8_t byte);

// The byte whose glyph is `ch`, if code page 437 has one. Byte 0 has no
// glyph of its own, so a space always comes back as 32.
std::optional<std::uint8_t> unicodeToCp437(char32_t ch);

// UTF-8 text as the bytes whose glyphs it spells; nothing when it is not
// well-formed UTF-8 or holds a character without a byte (a control
// character among them: only their pictures have bytes).
std::optional<std::string> cp437FromUtf8(std::string_view utf8);

// UTF-8 text from another program (a CSV file) as bytes, each character
// without a byte, and each byte that starts no character, replaced by
// `replacement` and counted.
struct Cp437Text {
  std::string bytes;
  int withoutForm = 0;
};
Cp437Text cp437FromUtf8Replacing(std::string_view utf8, char replacement);

// Bytes as UTF-8 for the host, as the screen shows them: printable ASCII
// unchanged, every other byte as its glyph, control bytes too (ESC as a
// left arrow, BEL as a bullet, byte 0 as a blank), so that no byte of a
// cell acts on the program or the file that takes the text.
std::string utf8AsShown(std::string_view bytes);

// One character appended as UTF-8 (braille glyphs too).
void appendUtf8(std::string& out, char32_t ch);

}  // namespace tg
