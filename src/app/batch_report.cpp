#include "app/batch_report.h"

#include <algorithm>
#include <vector>

#include "files/file_state.h"
#include "formula/range_warnings.h"
#include "menus/disk_errors.h"
#include "sheet/cell_names.h"

namespace tg {

namespace {

std::string collapsedBlanks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out.push_back(c);
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string passesText(int passes) { return std::to_string(passes) + (passes == 1 ? " pass" : " passes"); }

// One line per cell whose formula failed, or (at the pass limit) whose
// @ITER still asked for more, or that read a value which changed after it
// in the last sweep. A failed cell never keeps a value from an earlier
// evaluation: it shows "  no calc " unless it shows ERROR. Returns whether
// anything failed.
bool reportOutcomes(const BatchRecords& r, const RecalcResult& result, int passLimit, std::ostream& err) {
  bool failed = false, namedIteration = false;
  for (const CellOutcome& outcome : r.display.outcomes()) {
    const std::string cell = referenceText(outcome.row, outcome.col);
    if (!outcome.failure.empty()) {
      err << cell << ": " << outcome.failure << '\n';
      failed = true;
    } else if (result.end == RecalcEnd::StillIterating) {
      err << cell << ": @ITER has not converged after " << passesText(passLimit) << '\n';
      namedIteration = true;
    }
  }
  if (result.end == RecalcEnd::StillIterating && !namedIteration)
    err << "thermogrid: the sheet was still iterating after " << passesText(passLimit) << '\n';
  // Each reader once, with the first cell it read too early.
  std::vector<CellRef> named;
  for (const StaleRead& stale : result.staleReads) {
    if (std::find(named.begin(), named.end(), stale.reader) != named.end()) continue;
    named.push_back(stale.reader);
    err << referenceText(stale.reader.row, stale.reader.col) << ": still changing after " << passesText(passLimit)
        << " (it reads " << referenceText(stale.cell.row, stale.cell.col) << ", which changed after it)\n";
  }
  return failed || result.end == RecalcEnd::StillIterating || !result.settled();
}

}  // namespace

std::string fileMessage(const std::string& name, const Failure& failure) {
  FileState names;
  names.currentFileName = name;
  std::string text = name + ": " + collapsedBlanks(diskErrorMessage(failure.number(), names));
  const std::string detail = failure.what();
  if (detail != Failure(failure.number()).what()) text += " (" + detail + ")";
  return text;
}

bool reportRecalculation(const BatchRecords& r, const RecalcResult& result, int passLimit, std::ostream& err) {
  if (result.cycleWithoutIter)
    err << "thermogrid: " << referenceText(result.cycleWithoutIter->row, result.cycleWithoutIter->col)
        << (result.cycleIsSelfReference ? " refers to itself" : " reads itself through other cells")
        << " without @ITER: swept by columns\n";
  for (const RangeWarning& warning : r.display.rangeWarnings()) err << rangeWarningLine(warning) << '\n';
  return reportOutcomes(r, result, passLimit, err);
}

}  // namespace tg
