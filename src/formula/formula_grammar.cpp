#include "formula/formula_grammar.h"

#include <string>

#include "formula/fault_check.h"
#include "sheet/round_half_even.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

// The largest row a 16-bit row number can hold.
constexpr double kLargestRowNumber = 32767;
constexpr std::size_t kLongestSteamMode = 6;

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
bool endsNumber(char c) { return std::string_view("+-*^)/ ").find(c) != std::string_view::npos; }

char charAt(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

std::size_t digitsEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && isDigit(text[from])) ++from;
  return from;
}

std::int16_t rowFromText(std::string_view rowText) { return checkedInt16(roundHalfEven(textValue(rowText))); }

}  // namespace

std::size_t digitRunEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && (text[from] == '.' || isDigit(text[from]))) ++from;
  return from;
}

NumberScan scanNumber(std::string_view text, std::size_t at) {
  NumberScan scan;
  const std::size_t mantissaEnd = digitRunEnd(text, at);
  scan.end = mantissaEnd;
  const std::string_view mantissa = text.substr(at, mantissaEnd - at);
  if (isExponentLetter(charAt(text, mantissaEnd)) && numberLength(mantissa) == mantissa.size()) {
    std::size_t i = mantissaEnd + 1;
    if (charAt(text, i) == '+' || charAt(text, i) == '-') ++i;
    const std::size_t end = digitsEnd(text, i);
    scan.exponent = true;
    scan.end = end;
    if (end == i) {  // an exponent without digits
      scan.wellFormed = false;
      return scan;
    }
  }
  scan.wellFormed = scan.end == text.size() || endsNumber(text[scan.end]);
  return scan;
}

ReferenceScan scanReference(std::string_view text, std::size_t at) {
  ReferenceScan scan;
  std::size_t i = at;
  scan.fixedCol = charAt(text, i) == '$';
  if (scan.fixedCol) ++i;
  scan.end = i;
  if (!isCapital(charAt(text, i))) return scan;
  scan.col = text[i] - 'A';
  ++i;
  while (i < text.size() && static_cast<unsigned char>(text[i]) >= 'A') ++i;
  scan.fixedRow = charAt(text, i) == '$';
  if (scan.fixedRow) {
    ++i;
    if (!isDigit(charAt(text, i)) && charAt(text, i) != '.') {
      scan.end = i;
      return scan;
    }
  }
  const std::size_t rowAt = i;
  i = digitRunEnd(text, i);
  scan.row = roundHalfEven(textValue(text.substr(rowAt, i - rowAt)));
  scan.end = i;
  scan.named = true;
  return scan;
}

std::optional<std::size_t> steamCallOpen(std::string_view text, std::size_t at) {
  const std::size_t modeAt = at + 2;
  const std::size_t open = text.find('(', modeAt);
  if (open == std::string_view::npos || open - modeAt > kLongestSteamMode) return std::nullopt;
  return open;
}

ArgumentScan scanArgument(std::string_view text, std::size_t from, bool comparisons) {
  int depth = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth == 0) return {i, c};
      --depth;
    } else if (depth == 0 && (c == ',' || (comparisons && (c == '<' || c == '>' || c == '=')))) {
      return {i, c};
    }
  }
  return {text.size(), '\0'};
}

ComparisonScan scanComparison(std::string_view text, std::size_t at) {
  const char c = text[at];
  ComparisonScan scan{c == '<' ? "LESS THAN" : c == '>' ? "GREATER THAN" : "EQUALS", at + 1};
  const char next = charAt(text, at + 1);
  if (next == '=') {
    scan.text += " OR EQUAL";
    ++scan.end;
  } else if (c == '<' && next == '>') {
    scan.text += "GREATER THAN";
    ++scan.end;
  }
  return scan;
}

namespace {

// A corner needs its row: "B3.." or "B3..C" would read row 0 and select
// nothing, a typing slip that must not pass for a sum of no cells.
bool holdsRow(const std::string& rowText) { return rowText.find_first_of("0123456789") != std::string::npos; }

RangeScan badCorner(RangeScan& scan) {
  scan.error = FormulaErrorReason::BadCellRef;
  return scan;
}

}  // namespace

RangeScan scanRange(std::string_view text, std::size_t from) {
  RangeScan scan;
  std::string rowText;
  bool cell = false;
  int column = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '$') {
      // A fixed column or row stands before its letter or its digits.
      const char next = charAt(text, i + 1);
      if (isCapital(next) || isDigit(next)) continue;
      scan.error = FormulaErrorReason::BadCellRef;
      return scan;
    }
    if (isCapital(c)) {
      cell = true;
      column = c - 'A';
    } else if (!cell) {
      scan.error = FormulaErrorReason::BadCellRef;
      return scan;
    } else if (c == '.' && charAt(text, i + 1) == '.') {
      // the first point of ".."
    } else if (c == '.' || c == ',') {
      if (!holdsRow(rowText)) return badCorner(scan);
      scan.firstCol = static_cast<std::int16_t>(column);
      scan.firstRow = rowFromText(rowText);
      rowText.clear();
      scan.twoCorners = true;
    } else if (c == ')') {
      if (!holdsRow(rowText)) return badCorner(scan);
      scan.lastCol = static_cast<std::int16_t>(column);
      scan.lastRow = rowFromText(rowText);
      scan.closeAt = i;
      return scan;
    } else {
      rowText.push_back(c);
    }
  }
  scan.error = FormulaErrorReason::Error;
  return scan;
}

RangeScan scanRangeWithoutFault(std::string_view text, std::size_t from) {
  try {
    return scanRange(text, from);
  } catch (const EvaluationFault&) {
    return {FormulaErrorReason::Error};
  }
}

RangeScan scanRangeText(std::string_view text) {
  return scanRangeWithoutFault("(" + std::string(text) + ")", 1);
}

bool isReferenceDelimiter(char c) {
  switch (c) {
    case '+': case '-': case '*': case '/': case '(': case ')':
    case ',': case '.': case '^': case '<': case '>': case '=':
      return true;
    default:
      return false;
  }
}

std::size_t tokenEnd(std::string_view formula, std::size_t start) {
  std::size_t i = start;
  if (isDigit(charAt(formula, i))) {
    const NumberScan number = scanNumber(formula, i);
    if (number.exponent) i = number.end;
  }
  while (i < formula.size() && !isReferenceDelimiter(formula[i])) ++i;
  return i;
}

std::optional<TokenReference> tokenReference(std::string_view token) {
  TokenReference ref;
  ref.fixedCol = charAt(token, 0) == '$';
  if (ref.fixedCol) token.remove_prefix(1);
  if (!isCapital(charAt(token, 0)) || token.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view rest = token.substr(1);
  ref.fixedRow = charAt(rest, 0) == '$';
  if (ref.fixedRow) rest.remove_prefix(1);
  const double row = roundHalfEven(textValue(rest));
  // Below the smallest 16-bit row too (a token of a settings line may hold
  // a sign): nothing, rather than a value no int holds.
  if (!(row <= kLargestRowNumber && row >= -kLargestRowNumber - 1)) return std::nullopt;
  ref.cell = {static_cast<int>(row), token[0] - 'A'};
  return ref;
}

std::optional<TokenReference> exactCellName(std::string_view token) {
  TokenReference ref;
  ref.fixedCol = charAt(token, 0) == '$';
  if (ref.fixedCol) token.remove_prefix(1);
  const char letter = charAt(token, 0);
  if (letter < 'A' || letter > 'A' + kMaxCol) return std::nullopt;
  std::string_view digits = token.substr(1);
  ref.fixedRow = charAt(digits, 0) == '$';
  if (ref.fixedRow) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) return std::nullopt;
  int row = 0;
  for (char c : digits) {
    if (!isDigit(c)) return std::nullopt;
    row = row * 10 + (c - '0');
  }
  if (row > kMaxRow) return std::nullopt;
  ref.cell = {row, letter - 'A'};
  return ref;
}

std::string cellNameText(const TokenReference& reference) {
  std::string name;
  if (reference.fixedCol) name += '$';
  name += columnLetter(reference.cell.col);
  if (reference.fixedRow) name += '$';
  return name + std::to_string(reference.cell.row);
}

}  // namespace tg
