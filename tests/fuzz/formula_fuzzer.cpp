// Any bytes as formulas: the first byte chooses how they meet the engine.
// 0 (mod 3): the rest is a worksheet file that can hold any formulas, loaded
// and recalculated. 1: each line is a formula typed at the prompt into a
// cell of its own, evaluated there. 2: the lines are the formulas of cells
// down the columns, then copied over a range (the "$" marks, the shifts and
// their refusals), moved (the references retargeted) and recalculated. The
// first byte divided by 3 chooses the recalculation's order (by columns, by
// rows, natural), so that each run sweeps once and the runs take every
// order. Whatever the formulas, the evaluation
// ends, faults are caught where they arise, and every formula cell then
// shows a number text, "  no calc " or "ERROR", never a NaN or infinity.
// Then every formula cell is evaluated once from its text alone and once as
// the sweep does (compiled, where its text allows), on its own and as in a
// sweep: the two must agree bit for bit, in the cell, the value, the
// reports, the tones and the colours.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/native_file.h"
#include "formula/block_operations.h"
#include "fit/fit_state.h"
#include "formula/cell_evaluation.h"
#include "formula/formula_engine.h"
#include "formula/formula_errors.h"
#include "formula/recalculation.h"
#include "platform/failure.h"
#include "sheet/number_recognition.h"
#include "sheet/text_value.h"

namespace {

// A display that shows nothing and stops a sweep that runs too long (an
// @ITER that never converges), as Esc would.
// What it is told goes into `told`, for the comparison of the two ways of
// evaluating a cell.
class QuietDisplay : public tg::FormulaDisplay {
 public:
  void formulaError(const tg::FormulaError& error) override { told += "F" + tg::formulaErrorText(error); }
  void evaluatorError(const tg::FormulaError& error) override { told += "E" + tg::formulaErrorText(error); }
  void errorTone() override { told += "T"; }
  void bucketLengthUnavailable(const tg::FormulaError& error) override { told += "B" + tg::reasonText(error); }
  void iteration(float newValue, float oldValue, float tolerance) override {
    told += "I";
    for (float v : {newValue, oldValue, tolerance}) bitsOf(v);
  }
  void tone(int hertz, int ticks) override { told += "S" + std::to_string(hertz) + "," + std::to_string(ticks); }
  void rangeWarning(const tg::RangeWarning& warning) override {
    told += "W" + warning.call;
    for (const std::string& finding : warning.findings) told += finding;
  }
  // Four hundred visits are several sweeps over the cells of a few lines
  // (dozens in the natural order, which visits formulas alone): an @ITER
  // loop gets to go round, and no run spends its time on one that never
  // ends.
  bool stopRequested() override { return ++visits_ > 400; }
  void progress(int, int, const std::string&) override {}

  std::string told;

 private:
  void bitsOf(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    told += std::to_string(bits) + ",";
  }
  long visits_ = 0;
};

// All that one evaluation of a cell leaves behind.
struct Evaluated {
  tg::EvaluationOutcome outcome;
  std::string text;
  std::uint32_t valueBits;
  tg::FormulaErrorReason reason;
  bool iterateAgain;
  std::vector<std::array<int, 3>> colours;
  std::string told;

  bool operator==(const Evaluated&) const = default;
};

Evaluated evaluatedOnce(tg::FormulaEngine& e, QuietDisplay& display,
                        tg::EvaluationOutcome (*evaluate)(tg::FormulaEngine&)) {
  display.told.clear();
  e.formula.iterateAgain = false;
  Evaluated r;
  r.outcome = evaluate(e);
  r.text = e.sheet.text(e.formula.evalRow, e.formula.evalCol);
  std::memcpy(&r.valueBits, &e.formula.operandSlots[1], sizeof r.valueBits);
  r.reason = e.formula.formulaError.reason;
  r.iterateAgain = e.formula.iterateAgain;
  for (const tg::PendingColour& c : e.formula.pendingColours) r.colours.push_back({c.row, c.col, c.colour});
  r.told = display.told;
  return r;
}

// Each formula cell from its text, then, its shown text put back, as the
// sweep evaluates it: the same in every respect.
void compareCompiledWithText(tg::FormulaEngine& e, QuietDisplay& display) {
  for (const tg::EvaluationMode mode : {tg::EvaluationMode::SingleCell, tg::EvaluationMode::ByColumns}) {
    for (int c = 0; c <= tg::kMaxCol; ++c) {
      for (int r = 0; r <= tg::kMaxRow; ++r) {
        if (e.sheet.cellFormula[r][c].empty()) continue;
        e.formula.evalRow = static_cast<std::int16_t>(r);
        e.formula.evalCol = static_cast<std::int16_t>(c);
        e.formula.evalMode = mode;
        const std::string shown = e.sheet.text(r, c);
        const Evaluated byText = evaluatedOnce(e, display, tg::evaluateCellByText);
        e.sheet.text(r, c) = shown;
        const Evaluated asSwept = evaluatedOnce(e, display, tg::evaluateCell);
        if (!(byText == asSwept)) std::abort();
      }
    }
  }
}

// Every formula of the sheet in one number, to tell a change without a copy.
std::size_t formulasDigest(const tg::Sheet& s) {
  std::size_t digest = 0;
  for (const auto& row : s.cellFormula)
    for (const std::string& formula : row) digest = digest * 1000003 ^ std::hash<std::string>{}(formula);
  return digest;
}

void checkFormulaCells(const tg::Sheet& s) {
  for (int r = 0; r <= tg::kMaxRow; ++r) {
    for (int c = 0; c <= tg::kMaxCol; ++c) {
      if (s.cellFormula[r][c].empty()) continue;
      const std::string& t = s.cellText[r][c];
      if (t == tg::kNoCalcText || t == tg::kErrorCellText) continue;
      const double v = tg::textValue(t);
      // A file may hold any text for a formula not reached; an evaluated
      // one holds a finite number text.
      if (tg::isWholeNumber(t) && !std::isfinite(v)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  // As after Worksheet Clear, copied from one made once: clearing takes
  // longer than most runs' formulas.
  static const tg::Sheet cleared = [] {
    tg::Sheet s;
    tg::clearSheet(s);
    return s;
  }();
  tg::Sheet sheet = cleared;
  tg::FormulaState state;
  tg::FitState fit;
  QuietDisplay display;
  tg::FormulaEngine engine{sheet, state, fit, display};

  constexpr tg::RecalcOrder kOrders[] = {tg::RecalcOrder::Columns, tg::RecalcOrder::Rows, tg::RecalcOrder::Natural};
  const tg::RecalcOrder order = kOrders[data[0] / 3 % 3];
  if (data[0] % 3 == 0) {
    try {
      tg::SheetView view;
      tg::parseNativeWorksheet(bytes, sheet, view);
    } catch (const tg::Failure& f) {
      if (f.number() != tg::kFileDiskError) std::abort();
    }
    tg::recalculateSheet(engine, order);
  } else {
    const bool typed = data[0] % 3 == 1;
    std::size_t start = 0;
    for (int cell = 0; cell < tg::kRowCount * tg::kColCount && start < bytes.size(); ++cell) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string_view::npos) end = bytes.size();
      const int row = cell % tg::kRowCount, col = cell / tg::kRowCount;
      sheet.formula(row, col) = std::string(bytes.substr(start, end - start));
      sheet.coverCell(row, col);
      if (typed) tg::evaluateCellAt(engine, row, col, tg::EvaluationMode::SingleCell);
      start = end + 1;
    }
    if (!typed) {
      // The first formulas over a range of their own, then the block moved
      // over them: either may be refused, and a refusal changes nothing.
      const std::size_t before = formulasDigest(sheet);
      const tg::BlockResult filled =
          tg::fillBlock(sheet, {0, 0, 3, 1}, {10, 4, 20, 7}, tg::CopyReferences::kShifted);
      if (!filled.ok() && formulasDigest(sheet) != before) std::abort();
      tg::moveBlock(sheet, {0, 0, 9, 1}, {40, 2});
      tg::recalculateSheet(engine, order);
    }
  }
  checkFormulaCells(sheet);
  compareCompiledWithText(engine, display);
  return 0;
}
