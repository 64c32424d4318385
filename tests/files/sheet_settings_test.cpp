// The settings a native file keeps with a sheet: no section while every
// setting is a new sheet's, one line per setting that differs, every setting
// read back as written, a section that sets them all, damaged, cut and
// unknown sections that keep what reads and name the rest, and the ranges
// that follow the cells that move.
#include "files/sheet_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/native_file.h"
#include "fit/curve_fit.h"
#include "fit/curve_value.h"
#include "formula/block_operations.h"
#include "formula/row_column_operations.h"
#include "support/settings_records.h"

namespace tg {
namespace {

using testing::SettingsRecords;

const std::string kCells = "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n 1 , 0 \r\n       100\r\n\r\n 1.07 \r\n";
const std::string kEndLine = "-10           ,-10 \r\n";

// A sheet as Retrieve hands it to the reader.
Sheet blankSheet() {
  Sheet s;
  clearSheet(s);
  return s;
}

// The heat-rate fit of the Data menu's example: five loads, degree 2.
void heatRateFit(FitState& fit) {
  const std::vector<float> load = {100, 150, 200, 250, 300};
  const std::vector<float> heatRate = {9800, 9350, 9100, 9020, 9080};
  setFitValues(fit.fitDataX, load);
  setFitValues(fit.fitDataY, heatRate);
  fit.fitRangeX = CellRange{{1, 0}, {5, 0}};
  fit.fitRangeY = CellRange{{1, 1}, {5, 1}};
  fit.fitType = kFitPolynomial;
  fit.fitDegree = 2;
  applyFit(fit, curveFit(fit));
  ASSERT_TRUE(fit.fitCurrent);
}

// The section's lines between its first and last.
std::string section(const std::string& lines) { return "SETTINGS\r\n" + lines + "END SETTINGS\r\n"; }

TEST(SheetSettings, ANewSheetsSettingsWriteNothing) {
  SettingsRecords records;
  EXPECT_EQ(formatSettingsSection(records.settings), "");
  const Sheet sheet = blankSheet();
  const SheetView view;
  EXPECT_EQ(formatNativeWorksheet(sheet, view, records.settings), formatNativeWorksheet(sheet, view));
  EXPECT_EQ(formatNativeWorksheet(sheet, view, records.settings),
            "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n" + kEndLine);
  // An order left at 0 by a wrong key sweeps by columns, as a new sheet's.
  records.recalcOrder = 0;
  EXPECT_EQ(formatSettingsSection(records.settings), "");
}

TEST(SheetSettings, EachSettingThatDiffersIsOneLineAndReadsBack) {
  const struct {
    const char* what;
    std::function<void(SettingsRecords&)> set;
    const char* lines;
  } cases[] = {
      {"order", [](SettingsRecords& r) { r.recalcOrder = 3; }, "ORDER=NATURAL\r\n"},
      {"rows", [](SettingsRecords& r) { r.recalcOrder = 2; }, "ORDER=ROWS\r\n"},
      {"IF97 steam", [](SettingsRecords& r) { r.steam = SteamFormulation::If97; }, "STEAM=IF97\r\n"},
      {"graph A",
       [](SettingsRecords& r) {
         r.graphs.graphs[0].x = CellRange{{0, 0}, {5, 0}};
         r.graphs.graphs[0].y = CellRange{{5, 1}, {0, 1}};
       },
       "GRAPH A=X A0..A5 Y B5..B0 STYLE BOTH GRID NONE\r\n"},
      {"graph D's style and grid alone",
       [](SettingsRecords& r) {
         r.graphs.graphs[3].plotStyle = kStyleSymbols;
         r.graphs.graphs[3].gridMode = kGridOtherKey;
       },
       "GRAPH D=STYLE SYMBOLS GRID OTHER\r\n"},
      {"graph chosen last", [](SettingsRecords& r) { r.graphs.currentGraph = 1; }, "GRAPH CURRENT=B\r\n"},
      {"titles",
       [](SettingsRecords& r) {
         r.graphs.xAxisTitle = "Load (MW)";
         r.graphs.yAxisTitle = " Heat rate = BTU/kWh ";
       },
       "GRAPH X TITLE=Load (MW)\r\nGRAPH Y TITLE= Heat rate = BTU/kWh \r\n"},
      {"fit values without a fit",
       [](SettingsRecords& r) {
         const std::vector<float> values = {0.1f, -2.5f, 1e-8f};
         setFitValues(r.fit.fitDataY, values);
         r.fit.fitRangeY = CellRange{{0, 2}, {2, 2}};
       },
       "FIT Y=C0..C2 0.1 -2.5 1e-08\r\n"},
      {"a fit", [](SettingsRecords& r) { heatRateFit(r.fit); },
       "FIT X=A1..A5 100 150 200 250 300\r\nFIT Y=B1..B5 9800 9350 9100 9020 9080\r\nFIT TYPE=POLYNOMIAL\r\n"
       "FIT DEGREE=2\r\nFIT COEFFICIENTS=11168 -17.14 0.034\r\n"},
      {"a stale fit keeps no coefficients",
       [](SettingsRecords& r) {
         heatRateFit(r.fit);
         r.fit.fitCurrent = false;
         r.fit.fitType = kFitLogLog;
         r.fit.fitDegree = 2.5f;
       },
       "FIT X=A1..A5 100 150 200 250 300\r\nFIT Y=B1..B5 9800 9350 9100 9020 9080\r\nFIT TYPE=LOG-LOG\r\n"
       "FIT DEGREE=2.5\r\n"},
      {"coefficient cells", [](SettingsRecords& r) { r.fit.fitCoefficientCells = CellRange{{1, 3}, {3, 3}}; },
       "FIT CELLS=D1..D3\r\n"},
      {"print settings",
       [](SettingsRecords& r) {
         r.print.printFirstRow = 20;
         r.print.printFirstCol = 5;
         r.print.printTitle = "Unit 2";
         r.print.printSetup = "\\027\\069\\";
         r.print.printLineWidth = "132";
       },
       "PRINT RANGE=F20..A0\r\nPRINT TITLE=Unit 2\r\nPRINT SETUP=\\027\\069\\\r\nPRINT WIDTH=132\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsRecords written;
    c.set(written);
    const std::string text = formatSettingsSection(written.settings);
    EXPECT_EQ(text, section(c.lines));

    SettingsRecords back;
    back.graphs.xAxisTitle = "from an earlier sheet";
    const SettingsRead read = parseSettingsSection(text, back.settings);
    EXPECT_TRUE(read.found);
    EXPECT_TRUE(read.complete()) << notReadText(read);
    EXPECT_EQ(formatSettingsSection(back.settings), text);
    EXPECT_EQ(back.graphs.graphs, written.graphs.graphs);
    EXPECT_EQ(back.graphs.xAxisTitle, written.graphs.xAxisTitle);
    EXPECT_EQ(back.fit.fitCurrent, written.fit.fitCurrent);
  }
}

// @CURVE gives what it gave before the save, and the fit's report what it
// showed, without the fit being made again.
TEST(SheetSettings, ACurrentFitComesBackCurrent) {
  SettingsRecords written;
  heatRateFit(written.fit);
  SettingsRecords back;
  const SettingsRead read = parseSettingsSection(formatSettingsSection(written.settings), back.settings);
  ASSERT_TRUE(read.complete());
  ASSERT_TRUE(fitReady(back.fit));
  for (float x : {100.0f, 225.0f, 300.0f}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(curveValue(back.fit, x).value, curveValue(written.fit, x).value);
  }
  EXPECT_EQ(curveValue(back.fit, 225).value, 9032.75f);
  EXPECT_EQ(back.fit.fitCoefficients, written.fit.fitCoefficients);
  EXPECT_EQ(back.fit.fitYCal, written.fit.fitYCal);
  EXPECT_EQ(back.fit.fitPercentError, written.fit.fitPercentError);
  EXPECT_EQ(back.fit.fitCorrelation, written.fit.fitCorrelation);
  EXPECT_EQ(back.fit.fitRangeX, written.fit.fitRangeX);
}

// A section sets every setting: those it does not hold are a new sheet's.
// A file without one leaves them as they were.
TEST(SheetSettings, ASectionSetsEverySettingAndNoSectionNone) {
  SettingsRecords records;
  records.graphs.graphs[1].y = CellRange{{0, 1}, {5, 1}};
  heatRateFit(records.fit);
  records.print.printTitle = "Old";
  records.steam = SteamFormulation::If97;
  const SettingsRead read = parseSettingsSection(section("ORDER=ROWS\r\n"), records.settings);
  EXPECT_TRUE(read.found);
  EXPECT_EQ(records.recalcOrder, 2);
  EXPECT_EQ(records.steam, SteamFormulation::Equation1969) << "a section without STEAM is a 1969 sheet's";
  EXPECT_EQ(formatSettingsSection(records.settings), section("ORDER=ROWS\r\n"));
  EXPECT_FALSE(records.fit.fitCurrent);
  EXPECT_EQ(fitCount(records.fit.fitDataX), 0);

  for (const std::string after : {"", "\x1a", "\r\n\r\n  \x1a"}) {
    SCOPED_TRACE(after.size());
    SettingsRecords kept;
    kept.recalcOrder = 3;
    kept.steam = SteamFormulation::If97;
    const SettingsRead none = parseSettingsSection(after, kept.settings);
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.complete());
    EXPECT_EQ(kept.recalcOrder, 3);
    EXPECT_EQ(kept.steam, SteamFormulation::If97);
  }
}

// A line that cannot be read leaves its setting as on a new sheet and is
// named; every other line is taken.
TEST(SheetSettings, ADamagedLineIsNamedAndTheOthersAreTaken) {
  const struct {
    std::string line;
    const char* named;
  } cases[] = {
      {"ORDER=DIAGONAL", "ORDER"},
      {"GRAPH A=X A0..Z5 STYLE BOTH GRID NONE", "GRAPH A"},
      {"GRAPH A=X A0..A5 STYLE", "GRAPH A"},
      {"GRAPH A=X A0..A5 COLOUR RED", "GRAPH A"},
      {"GRAPH A=X A00..A5", "GRAPH A"},
      {"GRAPH A=X A0..F-1E13", "GRAPH A"},
      {"GRAPH CURRENT=E", "GRAPH CURRENT"},
      {"FIT X=A1..A5 100 1e39", "FIT X"},
      {"FIT Y=B1..B5 9800 nine", "FIT Y"},
      {"FIT TYPE=CUBIC", "FIT TYPE"},
      {"FIT DEGREE=two", "FIT DEGREE"},
      {"FIT CELLS=D1", "FIT CELLS"},
      {"FIT COEFFICIENTS=1 2", "FIT COEFFICIENTS"},  // no data, type or degree to suit
      {"PRINT RANGE=A0..A76", "PRINT RANGE"},
      {"PRINT TITLE=" + std::string(79, 'T'), "PRINT TITLE"},
      {"PRINT SETUP=\\27\\", "PRINT SETUP"},
      {"PRINT WIDTH=300", "PRINT WIDTH"},
      {"STEAM=IF67", "STEAM"},
      {"STEAM=if97", "STEAM"},
      {"STEAM=IF97 ", "STEAM"},
      {"UNITS=SI", "UNITS"},  // a setting of a later version
      {"no equals sign", "no equals sign"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    SettingsRecords records;
    records.graphs.graphs[0].plotStyle = kStyleLine;
    const SettingsRead read =
        parseSettingsSection(section("ORDER=NATURAL\r\n" + c.line + "\r\nGRAPH X TITLE=kept\r\n"),
                             records.settings);
    EXPECT_TRUE(read.found);
    EXPECT_FALSE(read.cutShort);
    EXPECT_EQ(read.notRead, std::vector<std::string>{c.named});
    EXPECT_EQ(records.graphs.xAxisTitle, "kept");
    EXPECT_EQ(records.recalcOrder, std::string(c.named) == "ORDER" ? 1 : 3);
    EXPECT_EQ(records.graphs.graphs[0], GraphDefinition{});
  }
}

// Cut anywhere, a file loads its cells; the settings before the cut are
// taken, the line it runs through is not, and the read says so.
TEST(SheetSettings, ASectionCutShortLoadsTheCellsAndSaysSo) {
  SettingsRecords written;
  written.recalcOrder = 3;
  written.graphs.graphs[0].x = CellRange{{0, 0}, {5, 0}};
  written.graphs.graphs[0].y = CellRange{{0, 1}, {5, 1}};
  heatRateFit(written.fit);
  const std::string file = kCells + kEndLine + formatSettingsSection(written.settings);
  const std::size_t sectionStart = (kCells + kEndLine).size();
  SheetView view;
  // (Cut at the end line itself, it is a file without settings.)
  for (std::size_t cut = sectionStart + 1; cut < file.size(); ++cut) {
    SCOPED_TRACE(cut);
    Sheet sheet = blankSheet();
    SettingsRecords back;
    const SettingsRead read = parseNativeWorksheet(std::string_view(file).substr(0, cut), sheet, view, back.settings);
    EXPECT_EQ(sheet.text(1, 0), "       100");
    EXPECT_FALSE(read.complete()) << std::string_view(file).substr(cut);
    if (!read.found) continue;  // cut inside the first line: it is no section
    EXPECT_TRUE(read.cutShort);
    // Whatever was taken is what was written.
    if (back.recalcOrder != 1) {
      EXPECT_EQ(back.recalcOrder, 3);
    }
    if (back.fit.fitCurrent) {
      EXPECT_EQ(back.fit.fitCoefficients, written.fit.fitCoefficients);
    }
  }
  // Cut in half: the first half of the section taken, its end missing.
  Sheet sheet = blankSheet();
  SettingsRecords half;
  const std::size_t middle = file.find("FIT Y=") + 9;
  const SettingsRead read = parseNativeWorksheet(std::string_view(file).substr(0, middle), sheet, view, half.settings);
  EXPECT_EQ(read.notRead, std::vector<std::string>{"FIT Y"});
  EXPECT_EQ(notReadText(read), "FIT Y; the section is cut short");
  EXPECT_EQ(half.recalcOrder, 3);
  EXPECT_EQ(half.graphs.graphs[0], written.graphs.graphs[0]);
  EXPECT_EQ(fitCount(half.fit.fitDataX), 5);
  EXPECT_FALSE(half.fit.fitCurrent);
}

// As in the Data menu, data, a type or a degree given after the
// coefficients make the fit stale, so the file written next is whole.
TEST(SheetSettings, FitDataAfterTheCoefficientsMakeTheFitStale) {
  SettingsRecords written;
  heatRateFit(written.fit);
  const std::string text = formatSettingsSection(written.settings);
  const std::string lastLine = "END SETTINGS\r\n";
  for (const char* later : {"FIT Y=B1..B5 1 2 3 4 5", "FIT Y=B1..B5 9800 nine", "FIT TYPE=LOG-LOG", "FIT DEGREE=3"}) {
    SCOPED_TRACE(later);
    SettingsRecords back;
    parseSettingsSection(text.substr(0, text.size() - lastLine.size()) + later + "\r\n" + lastLine, back.settings);
    EXPECT_FALSE(back.fit.fitCurrent);
    SettingsRecords again;
    EXPECT_TRUE(parseSettingsSection(formatSettingsSection(back.settings), again.settings).complete());
  }
}

TEST(SheetSettings, LinesAfterTheEndLineThatAreNoSectionChangeNothing) {
  Sheet sheet = blankSheet();
  SettingsRecords records;
  records.recalcOrder = 2;
  SheetView view;
  const SettingsRead read = parseNativeWorksheet(kCells + kEndLine + "NOTES\r\nwritten by hand\r\n", sheet, view,
                                                 records.settings);
  EXPECT_FALSE(read.found);
  EXPECT_EQ(notReadText(read), "the lines after the end line");
  EXPECT_EQ(records.recalcOrder, 2);
  EXPECT_EQ(sheet.text(1, 0), "       100");
}

// ---- Ranges that follow the cells ----

// Graph A on A1..A5 and B5..B1, the fit's X on A1..A5 with its
// coefficients in D1..D3, the print range A1..D5.
struct FollowedRanges {
  FollowedRanges() {
    sheet = blankSheet();
    sheet.usedLastRow = 10;
    sheet.usedLastCol = 5;
    graphs().x = CellRange{{1, 0}, {5, 0}};
    graphs().y = CellRange{{5, 1}, {1, 1}};
    records.fit.fitRangeX = CellRange{{1, 0}, {5, 0}};
    records.fit.fitCoefficientCells = CellRange{{1, 3}, {3, 3}};
    records.print.printFirstRow = 1;
    records.print.printLastRow = 5;
    records.print.printLastCol = 3;
  }
  GraphDefinition& graphs() { return records.graphs.graphs[0]; }
  MovedCells follow() {
    return [this](const ReferenceMap& moves) { followMovedCells(records.settings, moves); };
  }
  std::string ranges() {
    const auto text = [](const std::optional<CellRange>& r) {
      return r ? referenceText(r->first.row, r->first.col) + ".." + referenceText(r->last.row, r->last.col) : "-";
    };
    const PrintSettings& p = records.print;
    return text(graphs().x) + " " + text(graphs().y) + " " + text(records.fit.fitRangeX) + " " +
           text(records.fit.fitCoefficientCells) + " " + text(CellRange{{p.printFirstRow, p.printFirstCol},
                                                                         {p.printLastRow, p.printLastCol}});
  }

  Sheet sheet;
  SettingsRecords records;
};

TEST(SheetSettings, RangesMoveAsTheReferencesOfFormulasDo) {
  const struct {
    const char* what;
    std::function<void(Sheet&, const MovedCells&)> change;
    const char* ranges;  // graph X, graph Y, fit X, coefficient cells, print range
  } cases[] = {
      {"a row inserted above", [](Sheet& s, const MovedCells& m) { insertRow(s, 0, m); },
       "A2..A6 B6..B2 A2..A6 D2..D4 A2..D6"},
      {"a row inserted inside", [](Sheet& s, const MovedCells& m) { insertRow(s, 3, m); },
       "A1..A6 B6..B1 A1..A6 D1..D4 A1..D6"},
      {"a row deleted inside", [](Sheet& s, const MovedCells& m) { deleteRow(s, 2, m); },
       "A1..A4 B4..B1 A1..A4 D1..D2 A1..D4"},
      {"a column inserted at A", [](Sheet& s, const MovedCells& m) { insertColumn(s, 0, m); },
       "B1..B5 C5..C1 B1..B5 E1..E3 B1..E5"},
      {"a column deleted at C", [](Sheet& s, const MovedCells& m) { deleteColumn(s, 2, m); },
       "A1..A5 B5..B1 A1..A5 C1..C3 A1..C5"},
      {"the data moved", [](Sheet& s, const MovedCells& m) { moveBlock(s, {1, 0, 5, 1}, {11, 2}, m); },
       "C11..C15 D15..D11 C11..C15 D1..D3 C11..D5"},
      {"translated", [](Sheet& s, const MovedCells& m) { translateBlock(s, {1, 0, 5, 0}, {20, 0}, m); },
       "A20..E20 B5..B1 A20..E20 D1..D3 A20..D5"},
      {"copied: nothing moves", [](Sheet& s, const MovedCells&) { copyBlock(s, {1, 0, 5, 1}, {11, 2}, CopyReferences::kShifted); },
       "A1..A5 B5..B1 A1..A5 D1..D3 A1..D5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FollowedRanges f;
    c.change(f.sheet, f.follow());
    EXPECT_EQ(f.ranges(), c.ranges);
  }
}

}  // namespace
}  // namespace tg
