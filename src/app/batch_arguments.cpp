#include "app/batch_arguments.h"

#include <array>
#include <charconv>
#include <utility>

#include "files/file_names.h"
#include "formula/references.h"
#include "platform/cp437.h"

namespace tg {

namespace {

// The orders by the names --order takes.
constexpr std::array<std::pair<std::string_view, RecalcOrder>, 3> kOrderNames = {{
    {"columns", RecalcOrder::Columns},
    {"rows", RecalcOrder::Rows},
    {"natural", RecalcOrder::Natural},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }

// A column letter and row digits from `at`; returns the index after them.
std::size_t cellNameEnd(std::string_view text, std::size_t at, bool letterOptional) {
  if (at < text.size() && isLetter(text[at])) {
    ++at;
  } else if (!letterOptional) {
    return std::string_view::npos;
  }
  const std::size_t digits = at;
  while (at < text.size() && isDigit(text[at])) ++at;
  return at > digits ? at : std::string_view::npos;
}

// The shapes a range is given in: a cell, or two corners with "..", "." or
// "," between them (the second corner may leave out its letter). The range
// reader would take other texts too, but read them in ways a script would
// not expect (B2X as X2).
bool wellShaped(std::string_view text) {
  std::size_t at = cellNameEnd(text, 0, false);
  if (at == text.size()) return true;
  if (at == std::string_view::npos) return false;
  if (text.substr(at, 2) == "..") {
    at += 2;
  } else if (text[at] == '.' || text[at] == ',') {
    ++at;
  } else {
    return false;
  }
  return cellNameEnd(text, at, true) == text.size();
}

// The corners of a well-shaped range text, read by the range prompts' own
// reader; nothing for any other text.
std::optional<RangeScan> scanGivenRange(const std::string& text) {
  if (!wellShaped(text)) return std::nullopt;
  const RangeScan scan = scanRangeText(text);
  if (scan.error != FormulaErrorReason::None) return std::nullopt;
  return scan;
}

}  // namespace

std::optional<CellSetting> readCellSetting(std::string_view value, std::string& why) {
  const std::size_t equals = value.find('=');
  if (equals == std::string_view::npos) {
    why = "--set needs CELL=TEXT, not '" + std::string(value) + "'";
    return std::nullopt;
  }
  const std::string cell = capitalised(value.substr(0, equals));
  const std::optional<RangeScan> scan = scanGivenRange(cell);
  if (!scan || scan->twoCorners || !onSheet(scan->lastRow, scan->lastCol)) {
    why = "--set: '" + cell + "' is no cell of the sheet (A0..Y75)";
    return std::nullopt;
  }
  std::optional<std::string> text = cp437FromUtf8(value.substr(equals + 1));
  if (!text) {
    why = "--set " + cell + ": the text holds a character the sheet cannot hold (a control character, or one " +
          "outside code page 437)";
    return std::nullopt;
  }
  return CellSetting{scan->lastRow, scan->lastCol, std::move(*text)};
}

std::optional<CellBlock> readCellRange(std::string_view value, std::string& why) {
  const std::string text = capitalised(value);
  const std::optional<RangeScan> scan = scanGivenRange(text);
  if (!scan) {
    why = "'" + text + "' is no cell or range (write A0 or A0..C5)";
    return std::nullopt;
  }
  const CellBlock block = scan->block();
  if (!cornersOnSheet(block) || !block.holdsCells()) {
    why = "'" + text + "' names no cells of the sheet (corners in A0..Y75, the first above and left of the second)";
    return std::nullopt;
  }
  return block;
}

std::optional<RecalcOrder> readRecalcOrder(std::string_view value, std::string& why) {
  std::string names;
  for (const auto& [name, order] : kOrderNames) {
    if (name == value) return order;
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  why = "--order takes " + names + ", not '" + std::string(value) + "'";
  return std::nullopt;
}

std::optional<int> readPassLimit(std::string_view value, std::string& why) {
  int passes = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), passes);
  if (value.empty() || error != std::errc() || end != value.data() + value.size() || passes < 1 ||
      passes > kMaxPassLimit || !isDigit(value.front())) {
    why = "--passes needs a whole number of sweeps from 1 to " + std::to_string(kMaxPassLimit) + ", not '" +
          std::string(value) + "'";
    return std::nullopt;
  }
  return passes;
}

}  // namespace tg
