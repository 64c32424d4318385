// The graphics macro language of the point symbols, a small interpreter
// drawing onto the graphics screen. Commands, spaces and ";" between them
// ignored:
//   U n, D n, L n, R n   move n pixels up, down, left, right (n 1 if left out)
//   M+dx,+dy  M-dx,-dy   move by (dx, dy); the first number's sign makes the
//                        move relative, without a sign M x,y goes to (x, y)
//   B                    the next move does not draw
// Moves draw solid lines, both ends included. Anything else is an illegal
// call (Failure 5), found before anything is drawn.
#pragma once

#include <string_view>

#include "platform/graphics/graphics_screen.h"

namespace tg {

// Draws `macro` starting with the pen at `pen`; where the pen ends.
PixelPoint drawMacro(GraphicsScreen& screen, PixelPoint pen, std::string_view macro);

}  // namespace tg
