#include "menus/range_commands.h"

#include <functional>
#include <string>
#include <string_view>

#include "formula/block_operations.h"
#include "input/menu_choice.h"
#include "input/range_prompts.h"
#include "input/row_message.h"
#include "screen/draw.h"

namespace tg {

namespace {

using BlockWork = std::function<BlockResult(Sheet& sheet, const CellBlock& source, const RangeAnswer& to)>;

MenuResult finish(Ui& ui, BlockCommand command, const BlockResult& result) {
  if (!result.ok()) {
    showRefusal(ui, refusalMessage(command, result));
    redrawScreen(ui);
  } else {
    // The copies a message counts are on the screen while it waits.
    redrawScreen(ui);
    if (result.copies > 0) {
      showMessageUntilKey(ui, copiesMessage(command, result));
      blankRow(ui.console, 3);
    }
  }
  return MenuResult::BackToSheet;
}

// The destination's top-left cell: the last corner typed (Move and
// Translate take it from a range too).
CellRef topLeft(const RangeAnswer& to) { return {to.lastRow, to.lastCol}; }

// Copy and Duplicate fill a destination typed as a range; one cell takes
// one copy.
BlockResult copyTo(Sheet& s, const CellBlock& source, const RangeAnswer& to, CopyReferences references) {
  if (to.firstCol != kNoCorner) return fillBlock(s, source, to.block(), references);
  return copyBlock(s, source, topLeft(to), references);
}

// Copy, Duplicate, Move and Translate: a source, then a destination. Esc at
// the destination asks for the source again under the command's own label
// (for Copy and Duplicate this is starting again; for Move and Translate
// the source prompt again: the same thing here).
MenuResult blockCommand(Ui& ui, BlockCommand command, const char* label, const BlockWork& work) {
  for (;;) {
    std::string prompt = label;
    const RangeAnswer from = promptRangeFrom(ui, prompt);
    if (from.cancelled) return MenuResult::ShowMenuAgain;
    // No destination is asked for a source that names no cells.
    if (!from.rangeOnSheet()) return finish(ui, command, {BlockRefusal::kSourceOffSheet});
    const RangeAnswer to = promptRangeTo(ui, prompt);
    if (to.cancelled) continue;
    // One step, however many copies a destination range takes.
    ui.stepName = stepNameOf({}, std::string_view(label).substr(0, std::string_view(label).find(' '))) + " " +
                  blockText(from.block()) + " TO " + blockText(to.block());
    return finish(ui, command, work(ui.sheet, from.block(), to));
  }
}

}  // namespace

MenuResult copyCommand(Ui& ui) {
  return blockCommand(ui, BlockCommand::kCopy, "COPY from ", [](Sheet& s, const CellBlock& b, const RangeAnswer& to) {
    return copyTo(s, b, to, CopyReferences::kShifted);
  });
}

MenuResult duplicateCommand(Ui& ui) {
  return blockCommand(ui, BlockCommand::kDuplicate, "Duplicate from ",
                      [](Sheet& s, const CellBlock& b, const RangeAnswer& to) {
                        return copyTo(s, b, to, CopyReferences::kUnchanged);
                      });
}

MenuResult moveCommand(Ui& ui, SheetSettings& settings) {
  return blockCommand(ui, BlockCommand::kMove, "MOVE from ", [&](Sheet& s, const CellBlock& b, const RangeAnswer& to) {
    return moveBlock(s, b, topLeft(to), [&](const ReferenceMap& moves) { followMovedCells(settings, moves); });
  });
}

MenuResult translateCommand(Ui& ui, SheetSettings& settings) {
  return blockCommand(ui, BlockCommand::kTranslate, "Translate from ",
                      [&](Sheet& s, const CellBlock& b, const RangeAnswer& to) {
                        return translateBlock(s, b, topLeft(to),
                                              [&](const ReferenceMap& moves) { followMovedCells(settings, moves); });
                      });
}

MenuResult eraseCommand(Ui& ui) {
  std::string prompt = "ERASE from..to ";
  const RangeAnswer from = promptRangeFrom(ui, prompt);
  if (from.cancelled) return MenuResult::ShowMenuAgain;
  // An answer that names no cell gives a block off the sheet: refused.
  ui.stepName = "ERASE " + blockText(from.block());
  return finish(ui, BlockCommand::kErase, eraseBlock(ui.sheet, from.block()));
}

}  // namespace tg
