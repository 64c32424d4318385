// Small helpers for the print layout tests: a sheet that shows blank (as
// after drawing), print settings for a range, and a printout cut into its
// CR LF lines.
#pragma once

#include <string>
#include <vector>

#include "print/print_settings.h"
#include "sheet/sheet.h"

namespace tg::testing {

inline Sheet blankSheet() {
  Sheet s;
  for (auto& row : s.cellText) row.fill(kBlankCellText);
  return s;
}

inline PrintSettings rangeSettings(int firstRow, int firstCol, int lastRow, int lastCol) {
  PrintSettings s;
  s.printFirstRow = static_cast<std::int16_t>(firstRow);
  s.printFirstCol = static_cast<std::int16_t>(firstCol);
  s.printLastRow = static_cast<std::int16_t>(lastRow);
  s.printLastCol = static_cast<std::int16_t>(lastCol);
  return s;
}

// The lines of `bytes`, each without its CR LF; a last line without one is
// kept with a "<no line end>" mark so a test sees it.
inline std::vector<std::string> printedLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      if (start < bytes.size()) lines.push_back(bytes.substr(start) + "<no line end>");
      return lines;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
}

}  // namespace tg::testing
