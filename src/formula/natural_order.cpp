#include "formula/natural_order.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "formula/dispatcher.h"
#include "formula/formula_grammar.h"
#include "formula/strong_components.h"

namespace tg {

namespace {

// Cells are numbered column by column, so increasing numbers are column order.
int cellNumber(CellRef c) { return c.col * kRowCount + c.row; }
// Marks of the cells one formula has named already; a new mark for each
// formula, so one table serves a whole sheet.
struct Marks {
  std::vector<unsigned> mark = std::vector<unsigned>(kRowCount * kColCount, 0);
  unsigned current = 0;
};

// The cells a formula reads, found by reading its text step by step as the
// evaluation walk does (expression_walk.cpp), with the same readers
// (formula_grammar.h): the cells named where the walk fetches them, every
// cell of a range function's range, the arguments of calls as formula
// parts of their own, and nothing where the walk would stop.
struct Reader {
  Reader(std::string_view text, Marks& seenCells) : formula(text), seen(seenCells) { ++seen.current; }

  std::string_view formula;
  Marks& seen;
  std::vector<CellRef> cells;

  void add(CellRef c) {
    if (!onSheet(c)) return;
    unsigned& m = seen.mark[static_cast<std::size_t>(cellNumber(c))];
    if (m == seen.current) return;
    m = seen.current;
    cells.push_back(c);
  }

  // Each step returns the index of the character that ends its operand,
  // which the walk passes over, or nothing where the walk would stop.

  // A name off the sheet stops the walk as its fetch fails.
  std::optional<std::size_t> reference(std::string_view text, std::size_t at) {
    const ReferenceScan scan = scanReference(text, at);
    if (!scan.named || !(scan.row <= kMaxRow) || scan.col > kMaxCol) return std::nullopt;
    add({static_cast<int>(scan.row), scan.col});
    return scan.end;
  }

  // The argument list whose "(" is at `open`: each argument read as a part.
  std::optional<std::size_t> list(std::string_view text, std::size_t open, bool comparisons) {
    for (std::size_t from = open + 1;;) {
      const ArgumentScan argument = scanArgument(text, from, comparisons);
      if (argument.terminator == '\0') return std::nullopt;
      part(text.substr(0, argument.end), from);
      if (argument.terminator == ')') return argument.end + 1;
      from = argument.terminator == ',' ? argument.end + 1 : scanComparison(text, argument.end).end;
    }
  }

  // A range function's range: every cell it visits; @COLOR's: none.
  std::optional<std::size_t> range(std::string_view text, std::size_t open, bool read) {
    const RangeScan scan = scanRangeWithoutFault(text, open + 1);
    if (scan.error != FormulaErrorReason::None) return std::nullopt;
    const CellBlock b = scan.block();
    if (read) {
      for (int c = std::max(b.firstCol, 0); c <= std::min(b.lastCol, kMaxCol); ++c)
        for (int r = std::max(b.firstRow, 0); r <= std::min(b.lastRow, kMaxRow); ++r) add({r, c});
    }
    return scan.closeAt + 1;
  }

  std::optional<std::size_t> function(std::string_view text, std::size_t at) {
    const FunctionEntry* entry = findFunction(text.substr(at));
    if (!entry) return std::nullopt;
    const std::size_t open = openIndex(*entry, at);
    if (open >= text.size()) return std::nullopt;
    switch (entry->form) {
      case ArgumentForm::kNone:
        return open;
      case ArgumentForm::kRange:
        return range(text, open, true);
      case ArgumentForm::kColourCell:
        return range(text, open, false);
      case ArgumentForm::kComparisons:
        return list(text, open, true);
      case ArgumentForm::kList:
        break;
    }
    return list(text, open, false);
  }

  std::optional<std::size_t> steamCall(std::string_view text, std::size_t at) {
    const std::optional<std::size_t> open = steamCallOpen(text, at);
    if (!open) return std::nullopt;
    return list(text, *open, false);
  }

  std::optional<std::size_t> operand(std::string_view text, std::size_t at) {
    switch (operandStartAt(text, at)) {
      case OperandStart::kFunction:
        return function(text, at);
      case OperandStart::kSteamCall:
        return steamCall(text, at);
      case OperandStart::kReference:
        return reference(text, at);
      case OperandStart::kNumber: {
        const NumberScan number = scanNumber(text, at);
        if (!number.wellFormed) return std::nullopt;
        return number.end;
      }
      case OperandStart::kNone:
        break;
    }
    return at;
  }

  void part(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
      const std::optional<std::size_t> end = operand(text, i);
      if (!end) return;
      i = *end;
    }
  }

  void read() {
    // The evaluation puts a "0" before a leading sign; it names no cell.
    part(formula, 0);
  }
};

bool hasIter(const Sheet& s, CellRef c) {
  return s.cellFormula[c.row][c.col].find("@ITER") != std::string::npos;
}

}  // namespace

std::vector<CellRef> cellsRead(std::string_view formula) {
  Marks marks;
  Reader reader(formula, marks);
  reader.read();
  return std::move(reader.cells);
}

NaturalOrder naturalOrder(const Sheet& s) {
  // The formula cells of the used extent, numbered densely in column order.
  std::vector<int> node(kRowCount * kColCount, -1);
  std::vector<CellRef> formulas;
  for (int c = 0; c <= s.usedLastCol; ++c) {
    for (int r = 0; r <= s.usedLastRow; ++r) {
      if (s.cellFormula[r][c].empty()) continue;
      node[static_cast<std::size_t>(cellNumber({r, c}))] = static_cast<int>(formulas.size());
      formulas.push_back({r, c});
    }
  }
  std::vector<std::vector<int>> reads(formulas.size());
  std::vector<bool> selfRead(formulas.size(), false);
  std::vector<bool> readByIter(formulas.size(), false);
  std::vector<bool> iterates(formulas.size(), false);
  Marks marks;
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    const CellRef cell = formulas[i];
    const bool iter = hasIter(s, cell);
    iterates[i] = iter;
    Reader reader(s.cellFormula[cell.row][cell.col], marks);
    reader.read();
    for (CellRef read : reader.cells) {
      const int to = node[static_cast<std::size_t>(cellNumber(read))];
      if (to < 0) continue;  // a constant: nothing to order
      reads[i].push_back(to);
      if (to == static_cast<int>(i)) selfRead[i] = true;
      if (iter) readByIter[static_cast<std::size_t>(to)] = true;
    }
  }

  NaturalOrder order;
  order.cells.reserve(formulas.size());
  for (const std::vector<int>& component : strongComponents(reads)) {
    const bool circle = component.size() > 1 || selfRead[static_cast<std::size_t>(component.front())];
    bool closedByIter = false;
    for (int n : component) {
      order.cells.push_back(formulas[static_cast<std::size_t>(n)]);
      if (circle) order.onCircles.push_back(formulas[static_cast<std::size_t>(n)]);
      closedByIter = closedByIter || readByIter[static_cast<std::size_t>(n)] || iterates[static_cast<std::size_t>(n)];
    }
    if (circle && !closedByIter && !order.cycleWithoutIter) {
      order.cycleWithoutIter = formulas[static_cast<std::size_t>(component.front())];
      order.cycleIsSelfReference = component.size() == 1;
    }
  }
  return order;
}

}  // namespace tg
