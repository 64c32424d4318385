// The chart on the screen, as the Graph menu and the curve fit show it:
// until a key is pressed; P keeps it as a picture, GRAPH1.PNG, GRAPH2.PNG,
// ... in the current directory (never replacing a file), and shows the name
// on the chart until the next key. The caller redraws the sheet afterwards.
#pragma once

#include "files/file_state.h"
#include "platform/file_service.h"
#include "platform/graphics/graphics_screen.h"
#include "ui/ui.h"

namespace tg {

void viewChart(Ui& ui, const GraphicsScreen& chart, FileService& files, const FileState& names);

}  // namespace tg
