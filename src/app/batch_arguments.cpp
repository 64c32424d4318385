#include "app/batch_arguments.h"

#include <array>
#include <charconv>
#include <utility>

#include "files/file_names.h"
#include "formula/references.h"
#include "platform/cp437.h"
#include "sheet/cell_names.h"
#include "sheet/sheet.h"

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

// A whole number written in digits alone, if int holds it.
std::optional<int> wholeNumber(std::string_view value) {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || error != std::errc() || end != value.data() + value.size() || !isDigit(value.front()))
    return std::nullopt;
  return number;
}

// A whole number of `what` from 1 to `most`, the value of `option`.
std::optional<int> readCount(std::string_view value, std::string_view option, std::string_view what, int most,
                             std::string& why) {
  const std::optional<int> count = wholeNumber(value);
  if (!count || *count < 1 || *count > most) {
    why = std::string(option) + " needs a whole number of " + std::string(what) + " from 1 to " +
          std::to_string(most) + ", not '" + std::string(value) + "'";
    return std::nullopt;
  }
  return count;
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
  const std::optional<CellRef> cell = readCellName(value.substr(0, equals), why);
  if (!cell) {
    why = "--set: " + why;
    return std::nullopt;
  }
  std::optional<std::string> text = readCellText(value.substr(equals + 1), why);
  if (!text) {
    why = "--set " + referenceText(cell->row, cell->col) + ": " + why;
    return std::nullopt;
  }
  return CellSetting{cell->row, cell->col, std::move(*text)};
}

std::optional<std::string> readCellText(std::string_view value, std::string& why) {
  std::optional<std::string> text = cp437FromUtf8(value);
  if (!text)
    why = "the text holds a character the sheet cannot hold (a control character, or one outside code page 437)";
  return text;
}

std::optional<CellRef> readCellName(std::string_view value, std::string& why) {
  const std::string cell = capitalised(withoutBlanks(value));
  const std::optional<RangeScan> scan = scanGivenRange(cell);
  if (!scan || scan->twoCorners || !onSheet(scan->lastRow, scan->lastCol)) {
    why = "'" + cell + "' is no cell of the sheet (A0..Y75)";
    return std::nullopt;
  }
  return CellRef{scan->lastRow, scan->lastCol};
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
  return readCount(value, "--passes", "sweeps", kMaxPassLimit, why);
}

std::optional<int> readJobCount(std::string_view value, std::string& why) {
  return readCount(value, "--jobs", "threads", kMaxJobs, why);
}

}  // namespace tg
