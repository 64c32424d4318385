// Range warnings of F9: a turbine call whose value the method extrapolates
// (an argument beyond its figures, an efficiency outside 0-100 %, a negative
// loss). The engine tells the display of each such call (formula_display.h);
// RangeWarnings keeps, for every cell, what its last evaluation was warned
// about, so a cell swept again by @ITER counts once and a cell that failed
// not at all. The screen words them on row 3, the batch run one line each.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tg {

struct RangeWarning {
  int row = 0, col = 0;
  std::string call;                   // "@GE_HPS1"
  std::vector<std::string> findings;  // "pitch dia 60 outside 30-46", ...
};

class RangeWarnings {
 public:
  // Before a cell is evaluated, and after its evaluation failed: what it was
  // warned about before no longer holds.
  void forgetCell(int row, int col) {
    if (!warnings_.empty()) forget(row, col);  // asked for every cell of a sweep
  }
  void add(RangeWarning warning);
  void clear() { warnings_.clear(); }

  // In the order of the evaluations that gave them.
  const std::vector<RangeWarning>& list() const { return warnings_; }
  bool empty() const { return warnings_.empty(); }

 private:
  void forget(int row, int col);
  std::vector<RangeWarning> warnings_;
};

// Row 3 after F9: the first warning's cell, call and first finding, and how
// many more calls were warned about, in at most `width` characters (the
// finding is cut first): " B7 @GE_HPS1 pitch dia 60 outside 30-46 (+2) ".
std::string rangeWarningSummary(const std::vector<RangeWarning>& warnings, std::size_t width);

// The batch run's line for one call, without its line end:
// "warning: B7: @GE_HPS1 pitch dia 60 outside 30-46; TFR 1.2 outside 0.2-1".
std::string rangeWarningLine(const RangeWarning& warning);

}  // namespace tg
