// The 8 x 8 font in which the graphics text layer is drawn into the shown
// and kept pictures (picture.h). The glyphs are the project's own.
#pragma once

#include <array>
#include <cstdint>

namespace tg {

// Eight rows of a glyph, top first; in each row byte the most significant
// bit is the leftmost pixel. Printable ASCII (32..126) has its glyphs;
// every other byte shows as a small empty box.
using GlyphRows = std::array<std::uint8_t, 8>;
GlyphRows glyphRows(std::uint8_t ch);

}  // namespace tg
