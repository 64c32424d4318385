// The formula engine's working state, shared by the walk, the evaluator's
// caller, the readers and the @functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tg {

constexpr int kSlotCount = 51;  // slots 0..50; 1..50 hold operands

// A colour that @COLOR gives a cell; applied only when the evaluation that
// asked for it succeeds, so a failed formula changes no other cell.
struct PendingColour {
  std::int16_t row = 0, col = 0;
  int colour = 0;
};

struct FormulaState {
  std::string workFormula;
  int scanPos = 1;  // 1-based position in workFormula
  std::string formulaError;
  std::array<float, kSlotCount> operandSlots{};
  int nextSlot = 1;
  int formulaLength = 0;
  std::int16_t refCol = 0, refRow = 0;
  std::int16_t rangeLastCol = 0, rangeLastRow = 0;
  std::string rangeLabel;
  std::string destinationText;
  std::int16_t evalRow = 0, evalCol = 0;
  std::int16_t evalMode = 0;  // 0 single cell, 1 by columns, 2 by rows
  std::int16_t iterateAgain = 0;
  std::vector<PendingColour> pendingColours;
};

}  // namespace tg
