#include "formula/arguments.h"

#include <string_view>

#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "formula/references.h"
#include "sheet/round_half_even.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

struct ArgumentReader {
  ArgumentReader(FormulaEngine& engine, std::string* comparisonText) : e(engine), comparison(comparisonText) {}

  FormulaEngine& e;
  std::string* comparison;  // only @IF reads comparisons
  std::string text;
  std::string written;  // the argument as typed, letters included
  bool cell = false;
  int column = 0;
  bool malformed = false;

  void finishArgument() {
    FormulaState& f = e.formula;
    if (!wellFormed()) {
      // An expression, an exponent or a second letter would be read as some
      // other number or cell without a word; the call fails instead.
      malformed = true;
    } else if (cell) {
      fetchCellValue(e, checkedInt16(roundHalfEven(textValue(text))), column);
    } else {
      operandSlot(f, f.nextSlot) = checkedSingle(textValue(text));
    }
    ++f.nextSlot;
    text.clear();
    written.clear();
    cell = false;
  }

  // A number (digits with at most one point, a sign in front allowed; empty
  // is 0) or one cell reference (a letter, then the row's digits).
  bool wellFormed() const {
    std::string_view t = written;
    if (cell) {
      if (t.size() < 2 || t[0] < 'A' || t[0] > 'Z') return false;
      t.remove_prefix(1);
    } else if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
      t.remove_prefix(1);
    }
    bool point = false;
    for (char c : t) {
      if (c == '.' && !point && !cell) {
        point = true;
      } else if (!(c >= '0' && c <= '9') && !(cell && c == '.')) {
        return false;
      }
    }
    return true;
  }

  // "<", ">", "=" and the character that may follow them.
  void readComparison(std::string& w, std::size_t& i) {
    const char c = w[i];
    *comparison = c == '<' ? "LESS THAN" : c == '>' ? "GREATER THAN" : "EQUALS";
    const char next = i + 1 < w.size() ? w[i + 1] : '\0';
    if (next == '=') {
      *comparison += " OR EQUAL";
      ++i;
    } else if (c == '<' && next == '>') {
      *comparison += "GREATER THAN";
      ++i;
    }
  }

  bool read(int openPos) {
    FormulaState& f = e.formula;
    f.formulaError = {};
    std::string& w = f.workFormula;
    if (openPos < 1 || openPos > static_cast<int>(w.size())) {
      f.formulaError = {FormulaErrorReason::Error};
      return false;
    }
    w[static_cast<std::size_t>(openPos - 1)] = '|';
    for (std::size_t i = static_cast<std::size_t>(openPos); i < w.size(); ++i) {
      const char c = w[i];
      if (c != ',' && c != ')' && c != ' ' && !(comparison && (c == '<' || c == '>' || c == '='))) written.push_back(c);
      if (c >= 'A' && c <= 'Z') {
        cell = true;
        column = c - 'A';
      } else if (c == ',') {
        finishArgument();
      } else if (comparison && (c == '<' || c == '>' || c == '=')) {
        finishArgument();
        readComparison(w, i);
      } else if (c == ')') {
        finishArgument();
        w[i] = '|';
        f.scanPos = static_cast<int>(i) + 2;
        if (malformed) f.formulaError = {FormulaErrorReason::Error};
        return !malformed;
      } else {
        text.push_back(c);
      }
    }
    f.formulaError = {FormulaErrorReason::Error};
    return false;
  }
};

}  // namespace

bool readArguments(FormulaEngine& e, int openPos) { return ArgumentReader(e, nullptr).read(openPos); }

bool readComparisonArguments(FormulaEngine& e, int openPos, std::string& comparison) {
  comparison.clear();
  return ArgumentReader(e, &comparison).read(openPos);
}

bool readCallArguments(FormulaEngine& e, int openPos, int count, CallForm form) {
  FormulaState& f = e.formula;
  const int first = f.nextSlot;
  const bool closed = readArguments(e, openPos);
  if (!closed && form == CallForm::Lenient) return false;
  // A strict call checks its count first: a missing ")" leaves the last
  // argument unread, so it shows as the wrong number of arguments.
  if (f.nextSlot != first + count) {
    reportFormulaError(e, FormulaErrorReason::WrongArgumentCount);
    return false;
  }
  if (!closed) {
    reportFormulaError(e);
    return false;
  }
  if (form == CallForm::Strict && f.formulaError) {
    reportFormulaError(e);
    return false;
  }
  return true;
}

void storeCallValue(FormulaEngine& e, int first, double value) {
  FormulaState& f = e.formula;
  operandSlot(f, first) = checkedSingle(value);
  // The argument slots given back hold 0 again, as unused slots do, so a
  // later fetch that fails leaves 0 behind.
  for (int k = first + 1; k < f.nextSlot; ++k) operandSlot(f, k) = 0;
  f.nextSlot = first + 1;
}

}  // namespace tg
