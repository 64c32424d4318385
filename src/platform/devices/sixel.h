// The graphics screen as a sixel picture for terminals that show them:
// 640 x 400, each pixel row doubled, the text layer drawn in (picture.h),
// white on black. Pure: the bytes go to the terminal as they are.
#pragma once

#include <string>

#include "platform/graphics/graphics_screen.h"

namespace tg {

// One device control string: "ESC P 0;1;0 q", the raster size, colour 0
// black and colour 1 white, then bands of six picture rows, each painting
// both colours (so no pixel is left to the terminal's own background),
// runs of four or more alike sent as "!count", "ESC \" at the end.
std::string sixelPicture(const GraphicsScreen& screen);

}  // namespace tg
