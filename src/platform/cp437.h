// Code page 437, the character set of the console pages, against Unicode.
// One forward table gives the glyph of every byte; the reverse lookup is
// derived from it. Used by the terminal (bytes shown as Unicode, typed
// Unicode taken back as bytes) and by anything else that shows pages.
#pragma once

#include <cstdint>
#include <optional>

namespace tg {

// The glyph shown for a byte. Bytes 1..31 and 127 show their pictures
// (smileys, arrows, ...) as the text screen did; byte 0 shows as a blank.
char32_t cp437ToUnicode(std::uint8_t byte);

// The byte whose glyph is `ch`, if code page 437 has one. Byte 0 has no
// glyph of its own, so a space always comes back as 32.
std::optional<std::uint8_t> unicodeToCp437(char32_t ch);

}  // namespace tg
