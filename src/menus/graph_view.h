// The chart on the screen, as the Graph menu and the curve fit show it,
// until a key other than P and M: P keeps the chart as a report picture,
// GRAPHn.PNG and GRAPHn.SVG side by side in the current directory (never
// replacing a file), and names them on the chart until the next key; M
// draws the h-s chart (graph/mollier.h) behind the series in the sheet's
// steam formulation, and takes it away again. The picture of a chart
// marked as an h-s chart, or kept while M shows one, has the h-s chart
// too. The caller redraws the sheet afterwards.
#pragma once

#include "files/file_state.h"
#include "graph/chart_pictures.h"
#include "platform/file_service.h"
#include "ui/ui.h"

namespace tg {

// `pictures` is a chart that can be drawn (no refusal).
void viewChart(Ui& ui, const ChartPictures& pictures, FileService& files, const FileState& names);

}  // namespace tg
