// Drawing the sheet: one cell in its format, the redraw family, the status
// line and the cursor-cell highlight. Positions come from screen_map.h.
#pragma once

#include "sheet/program.h"

namespace tg {

void drawCell(Program& p, int row, int col, bool useCurrentColour);
void redrawScreen(Program& p);
void redrawWindow(Program& p);
void redrawRows(Program& p);
void redrawCells(Program& p);
void showStatusLine(Program& p);
void markCursorHeaders(Program& p);
void highlightCursorCell(Program& p);
void restoreCursorCell(Program& p);

}  // namespace tg
