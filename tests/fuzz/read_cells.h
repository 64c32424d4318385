// What the print-file and CSV readers may leave in a cell, checked by their
// fuzz targets alike.
#pragma once

#include <string>

#include "fuzz/fuzz_checks.h"
#include "sheet/sheet.h"

namespace tg::fuzz {

// A text only, with no line end or NUL; no formula, the default attribute.
inline bool heldAsText(const Sheet& s, int r, int c) {
  const std::string& text = s.cellText[r][c];
  return !holdsLineBreakOrNul(text) && s.cellFormula[r][c].empty() &&
         s.cellAttr[r][c] == kDefaultAttr;
}

// ... and as typed texts are held: right-aligned to ten or longer (the
// print-file reader stores its texts as they stand instead).
inline bool heldAsTyped(const Sheet& s, int r, int c) { return heldAsText(s, r, c) && s.cellText[r][c].size() >= 10; }

}  // namespace tg::fuzz
