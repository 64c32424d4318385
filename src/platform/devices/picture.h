// The graphics screen as it is seen: its pixels with the text layer drawn
// in with the project's 8 x 8 font (font8x8.h). The sixel picture
// (sixel.h) is made from it; the braille view (braille.h) shows the text
// as characters instead.
#pragma once

#include "platform/graphics/graphics_screen.h"

namespace tg {

// A printed cell shows its glyph; lines drawn after the text cross it.
PixelPlane composedPixels(const GraphicsScreen& screen);

}  // namespace tg
