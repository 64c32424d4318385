// A Program on the headless platform for evaluating formulas cell by cell
// without the prompt: cells are set by name, a formula is evaluated in a
// cell of its own in sweep mode (no beep, no reopened prompt), and the
// outcome, the cell's text and the message rows are read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "formula/cell_evaluation.h"
#include "platform/headless/headless_platform.h"
#include "app/program.h"

namespace tg::testing {

// "B3" -> (3, 1); the tests name only cells on the sheet.
inline std::pair<int, int> cellAt(std::string_view name) {
  return {std::stoi(std::string(name.substr(1))), name[0] - 'A'};
}

class FormulaFixture : public ::testing::Test {
 protected:
  HeadlessPlatform platform;
  Program p{platform};

  // A typed label or number, stored as cell entry stores it.
  void setText(std::string_view name, const std::string& text) {
    auto [r, c] = cellAt(name);
    p.sheet.text(r, c) = padCellText(text);
    p.sheet.formula(r, c).clear();
  }
  void setFormula(std::string_view name, const std::string& formula,
                  const std::string& shown = "  no calc ") {
    auto [r, c] = cellAt(name);
    p.sheet.formula(r, c) = formula;
    p.sheet.text(r, c) = shown;
  }
  std::string& text(std::string_view name) {
    auto [r, c] = cellAt(name);
    return p.sheet.text(r, c);
  }

  // Evaluates `formula` in cell `where` (mode 1 unless told otherwise).
  EvaluationOutcome evaluate(const std::string& formula, std::string_view where = "Y75", int mode = 1) {
    auto [r, c] = cellAt(where);
    p.sheet.formula(r, c) = formula;
    p.formula.evalRow = static_cast<std::int16_t>(r);
    p.formula.evalCol = static_cast<std::int16_t>(c);
    p.formula.evalMode = static_cast<EvaluationMode>(mode);
    return evaluateCell(p.engine);
  }

  std::string row(int r) const { return p.ui.console.rowText(r); }
  int foreground(int r, int c) const { return attrForeground(p.ui.console.cellAt(r, c).attr); }
  int background(int r, int c) const { return attrBackground(p.ui.console.cellAt(r, c).attr); }
  bool blinking(int r, int c) const { return attrBlink(p.ui.console.cellAt(r, c).attr); }
};

}  // namespace tg::testing
