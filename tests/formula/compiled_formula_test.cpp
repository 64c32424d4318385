// The compiled formulas and the values kept beside the cell texts
// (formula_cache.h) against the text, the one truth: a formula evaluated
// from its text and compiled gives the same cell, value, reports and
// effects bit for bit; and after every kind of change to the sheet, the
// kept state recalculates to what a fresh engine state does.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/native_file.h"
#include "formula/block_operations.h"
#include "formula/cell_evaluation.h"
#include "formula/recalculation.h"
#include "formula/row_column_operations.h"
#include "history/sheet_history.h"
#include "sheet/sheet_view.h"
#include "support/formula_fixture.h"

namespace tg::testing {
namespace {

class CompiledFormula : public FormulaFixture {
 protected:
  void SetUp() override {
    clearSheet(sheet);
    setText("A0", "1000");
    setText("A1", "PUMP");
    setText("A3", "2.5");
    setText("A4", "-3");
    setText("A5", "1E-3");
    setText("B0", "0");
    setText("B1", "212");
    setText("B2", "14.696");
  }

  // Everything one evaluation of `formula` in D9 leaves behind, as text.
  std::string evaluatedOnce(const std::string& formula, int mode, EvaluationOutcome (*evaluate)(FormulaEngine&)) {
    display = RecordingDisplay{};
    state.iterateAgain = false;
    auto [r, c] = cellAt("D9");
    sheet.formula(r, c) = formula;
    sheet.text(r, c) = "  no calc ";
    state.evalRow = static_cast<std::int16_t>(r);
    state.evalCol = static_cast<std::int16_t>(c);
    state.evalMode = static_cast<EvaluationMode>(mode);
    const EvaluationOutcome outcome = evaluate(engine);
    std::string left = std::to_string(static_cast<int>(outcome)) + "|" + sheet.text(r, c) + "|" +
                       std::to_string(std::bit_cast<std::uint32_t>(state.operandSlots[1])) + "|" +
                       reasonText(state.formulaError) + "|" + (state.iterateAgain ? "again" : "") + "|";
    for (const std::string& s : display.reported) left += "R" + s;
    for (const std::string& s : display.evaluatorErrors) left += "E" + s;
    for (const std::string& s : display.bucketLengths) left += "B" + s;
    for (const auto& i : display.iterations)
      left += "I" + std::to_string(std::bit_cast<std::uint32_t>(i.newValue)) + "," +
              std::to_string(std::bit_cast<std::uint32_t>(i.oldValue));
    for (const auto& [hertz, ticks] : display.tones) left += "S" + std::to_string(hertz) + "," + std::to_string(ticks);
    left += "T" + std::to_string(display.errorTones);
    for (const PendingColour& p : state.pendingColours)
      left += "C" + std::to_string(p.row) + "," + std::to_string(p.col) + "," + std::to_string(p.colour);
    return left;
  }

  bool compiles(const std::string& formula) {
    auto [r, c] = cellAt("D9");
    sheet.formula(r, c) = formula;
    tg::CompiledFormula out;
    return state.cache.compiledOf(sheet, r, c, out);
  }
};

TEST_F(CompiledFormula, AgreesWithTheTextBitForBit) {
  const struct {
    const char* formula;
    bool compiles;  // false: the text alone fails, and the walk reports it
  } cases[] = {
      // arithmetic: precedence, signs, powers, single rounding of each step
      {"+1/3*3", true},
      {"+A0*1.0001+1", true},
      {"-A3^2", true},
      {"+2*-3+A4^-1", true},
      {"+(A3+A4)/2+1", true},
      {"+A5*A5*A5*A5", true},
      {"+0.1+0.2-0.3", true},
      {"+A1+1", true},   // a label reads as 0
      {"+1E30*1E30", true},  // overflow: a fault found at run time
      {"+A4^.5", true},      // a negative number to a fractional power
      {"+1/B0", true},       // division by zero
      {"+A9*2", true},       // an empty cell
      {"+(2", false},
      {"+2 3", false},
      {"+Z1", false},
      // calls
      {"+@SUM(A0..A5)", true},
      {"+@AVG(A0..B2)*2", true},
      {"+@MAX(A3..A5)-@MIN(A3..A5)", true},
      {"+@SQRT(A0)", true},
      {"+@SQRT(A4)", true},
      {"+@LN(B0)", true},
      {"+@IF(A3<A4,1,2)", true},
      {"+@IF(A3>=A4,A0,@SQRT(A0))", true},
      {"+@CHOOSE(1,A0,A3,A4)", true},
      {"+@CHOOSE(7,A0,A3)", true},
      {"+@PI*2", true},
      {"+H@PT(B2,B1)", true},
      {"+S@PT(B2,900)+H@PT(B2,900)", true},
      {"+T@PSAT(B2)", true},
      {"+H@PT(-5,900)", true},
      {"+@COLOR(A3,14)", true},
      {"+@SOUND(440,2)", true},
      {"+@ITER(A3,A4,.1)", true},
      {"+@F_TO_C(B1)", true},
      {"+@FOO(1)", false},
      {"+@SQRT(1,2)", false},
      {"+@SUM(1..2)", false},
  };
  for (const auto& c : cases) {
    for (int mode : {0, 1}) {
      SCOPED_TRACE(std::string(c.formula) + " mode " + std::to_string(mode));
      EXPECT_EQ(compiles(c.formula), c.compiles);
      const std::string byText = evaluatedOnce(c.formula, mode, evaluateCellByText);
      EXPECT_EQ(evaluatedOnce(c.formula, mode, evaluateCell), byText);
    }
  }
}

// A sheet and a kept engine state, changed by each writer of the sheet in
// turn and recalculated; a fresh state recalculating the same sheet must
// give the same texts everywhere. The changes keep most texts' lengths, so
// only their characters tell them apart.
TEST_F(CompiledFormula, FollowsEveryChangeOfTheSheet) {
  setFormula("C0", "+A0*3");
  setFormula("C1", "+C0+A3");
  setFormula("C2", "+@SUM(C0..C1)");
  setFormula("D0", "+C2/2");
  setFormula("D1", "+$C$0-1");
  SheetView view;
  std::string fileName;
  SheetDocument document{sheet, view, fileName};
  SheetHistory history(document);
  recalculateSheet(engine, RecalcOrder::Columns);

  const auto formula = [&](const char* name) -> std::string& {
    auto [r, c] = cellAt(name);
    return sheet.formula(r, c);
  };
  const struct {
    const char* change;
    std::function<void()> apply;
  } changes[] = {
      {"a formula entered", [&] { formula("C0") = "+A0*4"; }},
      {"a number entered", [&] { setText("A3", "7.5"); }},
      {"a formula edited", [&] { formula("C1") += "+1"; }},
      {"copied", [&] { copyBlock(sheet, {0, 2, 1, 2}, {5, 2}, CopyReferences::kShifted); }},
      {"moved", [&] { moveBlock(sheet, {0, 0, 5, 0}, {10, 0}); }},
      {"a row inserted", [&] { insertRow(sheet, 1); }},
      {"a column deleted", [&] { deleteColumn(sheet, 1); }},
      {"recorded, then undone",
       [&] {
         history.record(document, "step");
         formula("C0") = "+A0*9";
         history.record(document, "step");
         history.undo(document);
       }},
      {"redone", [&] { history.redo(document); }},
      {"retrieved",
       [&] {
         const std::string file =
             "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n 0 , 2 \r\n  no calc \r\n+A0*5\r\n 1.07 \r\n"
             " 0 , 0 \r\n        6 \r\n\r\n 1.07 \r\n-10           ,-10 \r\n";
         parseNativeWorksheet(file, sheet, view);
       }},
      {"assigned whole", [&] {
         Sheet older;
         clearSheet(older);
         older.formula(0, 2) = "+A0*6";
         older.text(0, 0) = padCellText("5");
         sheet = older;
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    c.apply();
    Sheet fresh = sheet;
    FormulaState freshState;
    FormulaEngine freshEngine{fresh, freshState, fit, display};
    recalculateSheet(engine, RecalcOrder::Columns);
    recalculateSheet(freshEngine, RecalcOrder::Columns);
    for (int r = 0; r <= kMaxRow; ++r)
      for (int col = 0; col <= kMaxCol; ++col)
        ASSERT_EQ(sheet.text(r, col), fresh.text(r, col)) << referenceText(r, col);
  }
}

}  // namespace
}  // namespace tg::testing
