#include "formula/references.h"

#include "formula/fault_check.h"
#include "sheet/round_half_even.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

std::int16_t rowFromText(std::string_view rowText) { return checkedInt16(roundHalfEven(textValue(rowText))); }

}  // namespace

std::size_t digitRunEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && (text[from] == '.' || (text[from] >= '0' && text[from] <= '9'))) ++from;
  return from;
}

bool textReadsAsNumber(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  for (std::size_t i = first; i < text.size(); ++i) {
    const char c = text[i];
    if (c == 'E' || c == 'D') continue;
    if (c < '+' || c > '9' || c == '/' || c == ',') return false;
  }
  return true;
}

void readFormulaReference(Program& p) {
  FormulaState& f = p.formula;
  const std::string& w = f.workFormula;
  const std::size_t columnAt = static_cast<std::size_t>(f.scanPos - 1);
  std::size_t i = columnAt;
  while (i < w.size() && static_cast<unsigned char>(w[i]) >= 'A')
    ++i;  // a second letter (AB5) is read and ignored
  const std::size_t rowAt = i;
  i = digitRunEnd(w, i);
  f.scanPos = static_cast<int>(i) + 1;
  f.refCol = static_cast<std::int16_t>(w[columnAt] - 'A');
  f.refRow = rowFromText(std::string_view(w).substr(rowAt, i - rowAt));
  fetchCellValue(p, f.refRow, f.refCol);
  ++f.nextSlot;
}

void fetchCellValue(Program& p, int row, int col) {
  FormulaState& f = p.formula;
  if (row > kMaxRow || col > kMaxCol) {
    f.formulaError = "ERROR";
    return;
  }
  checkCellIndex(row, col);  // a negative index, from an argument such as -A1
  const std::string& text = p.sheet.cellText[row][col];
  if (text == kBlankCellText || (p.sheet.cellFormula[row][col].empty() && !textReadsAsNumber(text))) {
    f.formulaError = "EMPTY CELL";
    return;
  }
  operandSlot(f, f.nextSlot) = checkedSingle(textValue(text));
}

bool readRangeArgument(Program& p, int openPos) {
  FormulaState& f = p.formula;
  std::string& w = f.workFormula;
  if (openPos < 1 || openPos > static_cast<int>(w.size())) {
    f.formulaError = "ERROR";
    return false;
  }
  w[static_cast<std::size_t>(openPos - 1)] = '|';
  std::string rowText;
  bool cell = false, twoCorners = false;
  int column = 0;
  for (std::size_t i = static_cast<std::size_t>(openPos); i < w.size(); ++i) {
    const char c = w[i];
    if (isCapital(c)) {
      cell = true;
      column = c - 'A';
    } else if (!cell) {
      f.formulaError = "Bad Cell ref";
      return false;
    } else if (c == '.' && i + 1 < w.size() && w[i + 1] == '.') {
      // the first point of ".."
    } else if (c == '.' || c == ',') {
      f.refCol = static_cast<std::int16_t>(column);
      f.refRow = rowFromText(rowText);
      rowText.clear();
      twoCorners = true;
    } else if (c == ')') {
      f.rangeLastCol = static_cast<std::int16_t>(column);
      f.rangeLastRow = rowFromText(rowText);
      w[i] = '|';
      f.scanPos = static_cast<int>(i) + 2;
      return twoCorners;
    } else {
      rowText.push_back(c);
    }
  }
  f.formulaError = "ERROR";
  return false;
}

}  // namespace tg
