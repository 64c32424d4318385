#include "formula/sweep_reads.h"

#include "formula/strong_components.h"

namespace tg {

namespace {

constexpr std::size_t kCells = kRowCount * kColCount;

int cellNumber(CellRef c) { return c.col * kRowCount + c.row; }
CellRef cellOfNumber(int n) { return {n % kRowCount, n / kRowCount}; }

}  // namespace

SweepReads::SweepReads() : evaluatedIn_(kCells, 0), readEarlyIn_(kCells, 0), changedIn_(kCells, 0) {}

void SweepReads::startSweep() {
  ++sweep_;
  reads_.clear();
  earlyReads_.clear();
}

void SweepReads::read(const Sheet& sheet, CellRef reader, CellRef cell) {
  // A constant cannot change during a sweep, and a cell that reads itself
  // is a circle of one.
  if (cell == reader || !onSheet(cell) || sheet.cellFormula[cell.row][cell.col].empty()) return;
  const int n = cellNumber(cell);
  const auto at = static_cast<std::size_t>(n);
  reads_.emplace_back(cellNumber(reader), n);
  if (evaluatedIn_[at] == sweep_) return;
  readEarlyIn_[at] = sweep_;
  earlyReads_.push_back(reads_.size() - 1);
}

void SweepReads::beforeEvaluation(const Sheet& sheet, CellRef cell) {
  if (readEarlyIn_[static_cast<std::size_t>(cellNumber(cell))] == sweep_) textBefore_ = sheet.cellText[cell.row][cell.col];
}

void SweepReads::afterEvaluation(const Sheet& sheet, CellRef cell) {
  const auto at = static_cast<std::size_t>(cellNumber(cell));
  evaluatedIn_[at] = sweep_;
  if (readEarlyIn_[at] == sweep_ && sheet.cellText[cell.row][cell.col] != textBefore_) changedIn_[at] = sweep_;
}

namespace {

// The circle each cell lies on, by the reads of a sweep: cells that read
// each other, directly or through other formulas, share a number.
std::vector<int> circleNumbers(const std::vector<std::pair<int, int>>& reads) {
  std::vector<std::vector<int>> byReader(kCells);
  for (const auto& [reader, cell] : reads) byReader[static_cast<std::size_t>(reader)].push_back(cell);
  std::vector<int> circle(kCells, 0);
  int number = 0;
  for (const std::vector<int>& component : strongComponents(byReader)) {
    for (int cell : component) circle[static_cast<std::size_t>(cell)] = number;
    ++number;
  }
  return circle;
}

}  // namespace

void tellCellsRead(FormulaEngine& e) {
  FormulaState& f = e.formula;
  if (f.sweepReads) {
    for (const CellRef cell : f.cellsRead) f.sweepReads->read(e.sheet, {f.evalRow, f.evalCol}, cell);
  }
  f.cellsRead.clear();
}

std::vector<StaleRead> SweepReads::staleReads() const {
  std::vector<StaleRead> stale;
  // Rare (a settled sheet has none), so the circles are found only when
  // one is needed.
  std::vector<int> circle;
  for (const std::size_t i : earlyReads_) {
    const auto [reader, cell] = reads_[i];
    if (changedIn_[static_cast<std::size_t>(cell)] != sweep_) continue;
    if (circle.empty()) circle = circleNumbers(reads_);
    if (circle[static_cast<std::size_t>(reader)] == circle[static_cast<std::size_t>(cell)]) continue;
    stale.push_back({cellOfNumber(reader), cellOfNumber(cell)});
  }
  return stale;
}

}  // namespace tg
