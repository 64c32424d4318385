// The Data menu's commands. Refusals and one-line fit failures stand on
// row 3 until a key is pressed (read with the clock standing still, so the
// date and time cannot cover them); longer failures go to the report page.
#include "menus/data_menu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fit/curve_fit.h"
#include "graph/graph_series.h"
#include "graph/chart_pictures.h"
#include "input/line_editor.h"
#include "input/menu_choice.h"
#include "input/range_prompts.h"
#include "input/row_message.h"
#include "menus/fit_report_page.h"
#include "menus/graph_view.h"
#include "numeric/single_precision.h"
#include "screen/draw.h"
#include "sheet/cell_names.h"
#include "sheet/number_text.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

constexpr int kMessageRow = 3;

// What the Data menu's commands work on.
struct DataCommand {
  Ui& ui;
  FitState& fit;
  FileService& files;
  const FileState& names;
};

// The refusal on row 3 until a key is pressed, then the row blank again.
void refuse(Ui& ui, const std::string& message) {
  showRefusal(ui, message);
  blankRow(ui.console, kMessageRow);
}

// A failure that one row can hold stays on the sheet's screen; a longer one
// is shown on the report page, so nothing of the sheet is covered.
void showFitFailure(Ui& ui, const FitResult& result) {
  ReportLines lines = fitFailureLines(result);
  if (lines.size() == 1) {
    refuse(ui, lines.front());
    return;
  }
  ui.errorTone();
  lines.insert(lines.end(), {"", "Press any key to return to menu ..."});
  showReport(ui, lines);
}

// ---- X and Y ----

// The cells' values column by column, each column and the columns in the
// direction the range was typed (B5..B1 gives B5 first). Nothing is kept
// when the range holds more cells than the table or a value beyond single
// precision.
template <char kAxis>
MenuResult takeValues(DataCommand& c) {
  Ui& ui = c.ui;
  FitTable& table = kAxis == 'X' ? c.fit.fitDataX : c.fit.fitDataY;
  std::optional<CellRange>& takenFrom = kAxis == 'X' ? c.fit.fitRangeX : c.fit.fitRangeY;
  const std::string name(1, kAxis);
  std::string label = kAxis == 'X' ? "Cells for x1..xN " : "Cells for y1..yN ";
  const RangeAnswer answer = promptRangeFrom(ui, label);
  if (answer.cancelled) return MenuResult::ShowMenuAgain;
  const std::string kept = name + " values kept ";
  if (!answer.rangeOnSheet()) {
    refuse(ui, " Not a range on the sheet: " + kept);
    return MenuResult::ShowMenuAgain;
  }
  const GraphRange range = rangeOf(answer.block());
  const int cells = rangeCellCount(range);
  if (cells > kFitTableRows - 1) {
    refuse(ui, " " + std::to_string(cells) + " cells: at most " + std::to_string(kFitTableRows - 1) + " " + name +
                   " values are taken; " + kept);
    return MenuResult::ShowMenuAgain;
  }
  std::vector<float> values;
  for (const CellRef cell : rangeCells(range)) {
    const float value = toSingle(textValue(ui.sheet.cellText[cell.row][cell.col]));
    if (!std::isfinite(value)) {
      refuse(ui, " " + referenceText(cell.row, cell.col) + " holds a value beyond single precision: " + kept);
      return MenuResult::ShowMenuAgain;
    }
    values.push_back(value);
  }
  setFitValues(table, values);
  takenFrom = range;
  c.fit.fitCurrent = false;
  return MenuResult::ShowMenuAgain;
}

// ---- Type, Degree, Reset ----

// The Type menu: every key but Esc makes the fit stale, Q and the wrong
// keys too.
template <int kType>
MenuResult setType(FitState& fit) {
  fit.fitCurrent = false;
  fit.fitType = kType;
  return MenuResult::ShowMenuAbove;
}

constexpr MenuItem<FitState> kTypeItems[] = {
    {'P', "Polynomial", setType<1>},
    {'Y', "Y=f(Ln(x))", setType<2>},
    {'S', "Semi-Log[Ln(y)=f(x)]", setType<3>},
    {'L', "Log-Log", setType<4>},
    {'Q', "Quit", [](FitState& fit) { fit.fitCurrent = false; return MenuResult::ShowMenuAbove; }},
};
constexpr Menu<FitState> kTypeMenu{
    .items = kTypeItems,
    .otherKey = [](FitState& fit, const KeyState&) {
      fit.fitCurrent = false;
      return MenuResult::ShowMenuAgain;
    },
};

// Esc or an empty answer give the degree 0, "not chosen". A value beyond
// single precision is kept at its edge: no degree either way.
MenuResult chooseDegree(DataCommand& c) {
  blankRow(c.ui.console, 1);
  blankRow(c.ui.console, 2);
  const EditResult edit = editLine(c.ui, "Degree of polynomial ", "", {"NUMBER", 32});
  constexpr double kMax = std::numeric_limits<float>::max();
  c.fit.fitDegree = static_cast<float>(std::clamp(textValue(edit.text), -kMax, kMax));
  c.fit.fitCurrent = false;
  return MenuResult::ShowMenuAgain;
}

MenuResult resetFit(DataCommand& c) {
  c.fit.fitCurrent = false;
  c.fit.fitDegree = 0;
  c.fit.fitType = 0;
  return MenuResult::ShowMenuAgain;
}

// ---- The fit ----

// Makes the fit current when it can be: the fit of the tables, with the
// degree dialogue when the degree does not suit the points; a fit that
// cannot be made is reported. True when the fit is current.
bool ensureFit(Ui& ui, FitState& fit) {
  showWait(ui.console);
  if (fit.fitCurrent) return true;
  FitResult result = curveFit(fit);
  if (result.outcome == FitOutcome::DegreeDialogue) {
    const auto degree = askDegree(ui, result.pointCount);
    if (!degree) {
      fit.fitCurrent = false;
      return false;
    }
    fit.fitDegree = *degree;
    result = curveFit(fit);
  }
  applyFit(fit, result);
  if (!result.fitted()) showFitFailure(ui, result);
  return fit.fitCurrent;
}

// ---- Graph ----

// The curve as a line, the data as symbols, on the chart view.
MenuResult showGraph(DataCommand& c) {
  Ui& ui = c.ui;
  FitState& fit = c.fit;
  if (!ensureFit(ui, fit)) return MenuResult::ShowMenuAgain;
  const ChartPictures pictures = fitPictures(fit, sheetNameOf(c.names.currentFileName));
  if (pictures.refusal) {
    refuse(ui, " " + *pictures.refusal + " ");
    return MenuResult::ShowMenuAgain;
  }
  viewChart(ui, pictures, c.files, c.names);
  redrawWindow(ui);
  return MenuResult::ShowMenuAgain;
}

// ---- Coefficients ----

// C1, C2, ... into the cells column by column from the top left corner, 0
// into cells beyond the fit's coefficients. The cells keep their formulas
// and attributes.
void writeCoefficients(Ui& ui, FitState& fit) {
  std::string label = "Cells for C1..CN ";
  const RangeAnswer answer = promptRangeFrom(ui, label);
  if (answer.cancelled) return;
  if (!answer.rangeOnSheet()) {
    refuse(ui, " Not a range on the sheet: nothing written ");
    return;
  }
  const CellBlock c = answer.block();
  const int cells = rangeCellCount(rangeOf(c));
  if (cells > kMaxFitCoefficients) {
    refuse(ui, " " + std::to_string(cells) + " cells: a fit has at most " + std::to_string(kMaxFitCoefficients) +
                   " coefficients; nothing written ");
    return;
  }
  Sheet& sheet = ui.sheet;
  const int coefficientCount = static_cast<int>(fit.fitDegree) + 1;
  int k = 0;
  for (int col = std::min(c.firstCol, c.lastCol); col <= std::max(c.firstCol, c.lastCol); ++col) {
    for (int row = std::min(c.firstRow, c.lastRow); row <= std::max(c.firstRow, c.lastRow); ++row, ++k) {
      const float value = k < coefficientCount ? fit.fitCoefficients[static_cast<std::size_t>(k)] : 0.0f;
      sheet.text(row, col) = padCellText(numberText(value));
      sheet.coverCell(row, col);
    }
  }
  fit.fitCoefficientCells = rangeOf(c);
  // Formulas that read these cells are now out of date.
  sheet.recalcStatus = RecalcStatus::Needed;
  redrawWindow(ui);
  // The cursor cell may be one of them: its highlight and snapshot anew.
  highlightCursorCell(ui);
}

// Either way the Data menu comes next.
MenuResult displayCoefficients(DataCommand& c) {
  showReport(c.ui, coefficientReport(c.fit));
  return MenuResult::ShowMenuAbove;
}

MenuResult coefficientsIntoCells(DataCommand& c) {
  writeCoefficients(c.ui, c.fit);
  return MenuResult::ShowMenuAbove;
}

constexpr MenuItem<DataCommand> kCoefficientsItems[] = {
    {'D', "Display", displayCoefficients},
    {'C', "Cells", coefficientsIntoCells},
};
constexpr Menu<DataCommand> kCoefficientsMenu{kCoefficientsItems};

MenuResult coefficients(DataCommand& c) {
  if (ensureFit(c.ui, c.fit)) runMenu(c.ui, kCoefficientsMenu, c);
  return MenuResult::ShowMenuAgain;
}

MenuResult valuesAndErrors(DataCommand& c) {
  if (ensureFit(c.ui, c.fit)) showReport(c.ui, valuesReport(c.fit), 1);
  return MenuResult::ShowMenuAgain;
}

// ---- The Data menu; Q and Esc go back to the main menu ----

constexpr MenuItem<DataCommand> kDataItems[] = {
    {'X', "X", takeValues<'X'>},
    {'Y', "Y", takeValues<'Y'>},
    {'T', "Type", [](DataCommand& c) { return runMenu(c.ui, kTypeMenu, c.fit); }},
    {'D', "Degree", chooseDegree},
    {'G', "Graph", showGraph},
    {'C', "Coefficients", coefficients},
    {'V', "Values-&-errors", valuesAndErrors},
    {'R', "Reset", resetFit},
    {'Q', "Quit", [](DataCommand&) { return MenuResult::ShowMenuAbove; }},
};
// Every key read clears row 3 first.
constexpr Menu<DataCommand> kDataMenu{
    .items = kDataItems,
    .everyKey = [](DataCommand& c) { blankRow(c.ui.console, kMessageRow); },
};

}  // namespace

MenuResult dataMenu(Ui& ui, FitState& fit, FileService& files, const FileState& names) {
  DataCommand c{ui, fit, files, names};
  return runMenu(ui, kDataMenu, c);
}

}  // namespace tg
