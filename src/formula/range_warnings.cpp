#include "formula/range_warnings.h"

#include "sheet/cell_names.h"

namespace tg {

void RangeWarnings::forget(int row, int col) {
  std::erase_if(warnings_, [&](const RangeWarning& w) { return w.row == row && w.col == col; });
}

void RangeWarnings::add(RangeWarning warning) { warnings_.push_back(std::move(warning)); }

std::string rangeWarningSummary(const std::vector<RangeWarning>& warnings, std::size_t width) {
  if (warnings.empty()) return {};
  const RangeWarning& first = warnings.front();
  const std::string head = " " + referenceText(first.row, first.col) + " " + first.call + " ";
  const std::string tail = (warnings.size() > 1 ? " (+" + std::to_string(warnings.size() - 1) + ")" : "") + " ";
  std::string finding = first.findings.empty() ? "" : first.findings.front();
  const std::size_t room = width > head.size() + tail.size() ? width - head.size() - tail.size() : 0;
  if (finding.size() > room) finding.resize(room);
  return (head + finding + tail).substr(0, width);
}

std::string rangeWarningLine(const RangeWarning& warning) {
  std::string line = "warning: " + referenceText(warning.row, warning.col) + ": " + warning.call;
  for (std::size_t i = 0; i < warning.findings.size(); ++i) line += (i == 0 ? " " : "; ") + warning.findings[i];
  return line;
}

}  // namespace tg
