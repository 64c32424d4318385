// Any bytes as a native worksheet file: the reader loads it or fails with a
// disk error, leaves the cursor and window inside the sheet and no line end
// in a text, and what it loaded saves and reads back the same. Whatever
// follows the end line is read as a settings section: it never fails the
// read, leaves every setting one the program could have made, and the
// settings it took are written and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/native_file.h"
#include "fuzz/fuzz_checks.h"
#include "platform/failure.h"
#include "support/settings_records.h"

namespace {

// The settings as the commands could have left them: ranges on the sheet,
// tables within their rows, a known order, style and grid.
void checkSettings(const tg::testing::SettingsRecords& r) {
  const auto onSheet = [](const std::optional<tg::CellRange>& range) {
    return !range || (tg::onSheet(range->first) && tg::onSheet(range->last));
  };
  if (r.recalcOrder < 1 || r.recalcOrder > 3) std::abort();
  for (const tg::GraphDefinition& g : r.graphs.graphs) {
    if (!onSheet(g.x) || !onSheet(g.y)) std::abort();
    if (g.plotStyle < tg::kStyleBoth || g.plotStyle > tg::kStyleSymbols) std::abort();
    if (g.gridMode < tg::kGridOtherKey || g.gridMode > tg::kGridBoth) std::abort();
  }
  if (r.graphs.currentGraph < 0 || r.graphs.currentGraph >= tg::kGraphCount) std::abort();
  if (!onSheet(r.fit.fitRangeX) || !onSheet(r.fit.fitRangeY) || !onSheet(r.fit.fitCoefficientCells)) std::abort();
  for (const tg::FitTable* table : {&r.fit.fitDataX, &r.fit.fitDataY})
    if ((*table)[0] < 0 || (*table)[0] > tg::kFitTableRows - 1) std::abort();
  const tg::PrintSettings& p = r.print;
  if (!tg::onSheet(p.printFirstRow, p.printFirstCol) || !tg::onSheet(p.printLastRow, p.printLastCol)) std::abort();
  if (tg::titleProblem(p.printTitle) || tg::setupProblem(p.printSetup) || tg::lineWidthProblem(p.printLineWidth))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tg::Sheet sheet;
  tg::SheetView view;
  sheet.usedLastRow = 9;
  sheet.usedLastCol = 5;
  tg::testing::SettingsRecords settings;
  try {
    tg::parseNativeWorksheet(std::string_view(reinterpret_cast<const char*>(data), size), sheet, view,
                             settings.settings);
  } catch (const tg::Failure& f) {
    if (f.number() != tg::kFileDiskError) std::abort();
  }
  const tg::SheetView& s = view;
  if (s.cursorRow < 0 || s.cursorRow > tg::kMaxRow || s.cursorCol < 0 || s.cursorCol > tg::kMaxCol)
    std::abort();
  if (s.windowTopRow > s.cursorRow || s.cursorRow > s.windowTopRow + tg::kWindowRows - 1) std::abort();
  if (s.windowLeftCol > s.cursorCol || s.cursorCol > s.windowLeftCol + tg::kWindowCols - 1) std::abort();
  if (s.windowTopRow < 0 || s.windowTopRow > tg::kMaxWindowTop) std::abort();
  if (s.windowLeftCol < 0 || s.windowLeftCol > tg::kMaxWindowLeft) std::abort();
  checkSettings(settings);

  tg::Sheet again;
  again.usedLastRow = 9;
  again.usedLastCol = 5;
  tg::SheetView viewAgain;
  tg::testing::SettingsRecords settingsAgain;
  const std::string file = tg::formatNativeWorksheet(sheet, view, settings.settings);
  const tg::SettingsRead reread = tg::parseNativeWorksheet(file, again, viewAgain, settingsAgain.settings);
  if (!reread.complete()) std::abort();
  if (tg::formatSettingsSection(settingsAgain.settings) != tg::formatSettingsSection(settings.settings)) std::abort();
  for (int r = 0; r <= tg::kMaxRow; ++r) {
    for (int c = 0; c <= tg::kMaxCol; ++c) {
      bool stored = sheet.text(r, c) != tg::kBlankCellText || !sheet.formula(r, c).empty() ||
                    sheet.attr(r, c) != tg::kDefaultAttr;
      if (r > sheet.usedLastRow || c > sheet.usedLastCol || !stored) continue;
      if (again.text(r, c) != sheet.text(r, c) || again.formula(r, c) != sheet.formula(r, c)) std::abort();
      if (tg::fuzz::holdsLineBreakOrNul(sheet.text(r, c)) || tg::fuzz::holdsLineBreakOrNul(sheet.formula(r, c)))
        std::abort();
    }
  }
  return 0;
}
