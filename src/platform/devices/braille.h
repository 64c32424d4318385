// The graphics screen in text cells, for terminals without sixel pictures:
// each 8 x 8 cell shows the character printed there, else a braille
// character whose dots stand for blocks of its pixels (the dot layout is
// drawn in graphics_geometry.h). Pure; the terminal backend puts the cells
// on the screen.
#pragma once

#include <array>
#include <string>

#include "platform/graphics/graphics_screen.h"

namespace tg {

using BrailleFrame = std::array<std::array<char32_t, kGraphicsTextCols>, kGraphicsTextRows>;

// A cell without text or set pixels is a plain space (it looks the same as
// the blank braille character and costs a terminal one byte, not three).
BrailleFrame brailleFrame(const GraphicsScreen& screen);
// The dots of one cell (row 1..25, column 1..80) as the braille bits.
std::uint8_t brailleDots(const PixelPlane& pixels, int row, int col);
// A braille character as one ASCII character, for terminals whose locale
// cannot write braille: ':' with dots in both halves of the cell, '\'' with
// dots in its upper half only, '.' in its lower half only, else a blank.
// Any other character comes back as it is.
char32_t brailleAsAscii(char32_t ch);
// The frame as UTF-8 text, rows ended by "\r\n": what a terminal receives
// for it, short of cursor positioning.
std::string brailleFrameText(const BrailleFrame& frame);

}  // namespace tg
