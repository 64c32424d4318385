// Copy, Duplicate, Move, Translate and Erase on a bare sheet: what lands
// where, how references follow, the extents, and the refusals that leave the
// sheet exactly as it was.
#include "formula/block_operations.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "block_sheet.h"

namespace tg::testing {
namespace {

CellBlock blockNamed(std::string_view first, std::string_view last) {
  const CellRef a = cellNamed(first), b = cellNamed(last);
  return {a.row, a.col, b.row, b.col};
}

class BlockOperations : public ::testing::Test {
 protected:
  Sheet sheet = blankSheet();
};

// ---- Copy and Duplicate

TEST_F(BlockOperations, CopyShiftsReferencesDuplicateKeepsThem) {
  struct Case {
    CopyReferences references;
    const char* formula;
  };
  const Case cases[] = {{CopyReferences::kShifted, "+B1*2"}, {CopyReferences::kUnchanged, "+B0*2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    sheet = blankSheet();
    setFormula(sheet, "A0", "+B0*2", "         4");
    sheet.attr(0, 0) = 3.12f;
    ASSERT_TRUE(copyBlock(sheet, blockNamed("A0", "A0"), cellNamed("A1"), c.references).ok());
    EXPECT_EQ(formulaOf(sheet, "A1"), c.formula);
    EXPECT_EQ(textOf(sheet, "A1"), "         4");  // the old value until the next recalculation
    EXPECT_EQ(attrOf(sheet, "A1"), 3.12f);
    EXPECT_EQ(formulaOf(sheet, "A0"), "+B0*2");
  }
}

TEST_F(BlockOperations, CopyShiftsByTheDistanceOfTheBlock) {
  struct Case {
    const char* cell;
    const char* formula;
    const char* copiedTo;
    const char* copied;
  };
  // A0..B1 copied to C5: every cell moves 5 rows and 2 columns.
  const Case cases[] = {
      {"A0", "@IF(A0<B0,1,0)", "C5", "@IF(C5<D5,1,0)"},
      {"B0", "@SUM(A0..A5)", "D5", "@SUM(C5..C10)"},
      {"A1", "+P@TSAT(B1)*2", "C6", "+P@TSAT(D6)*2"},
      {"B1", "+X70-A1", "D6", "+Z75-C6"},
  };
  for (const Case& c : cases) setFormula(sheet, c.cell, c.formula);
  ASSERT_TRUE(copyBlock(sheet, blockNamed("A0", "B1"), cellNamed("C5"), CopyReferences::kShifted).ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(formulaOf(sheet, c.copiedTo), c.copied);
    EXPECT_EQ(formulaOf(sheet, c.cell), c.formula);
  }
}

TEST_F(BlockOperations, CopyReadsEachCellAtItsTurn) {
  setLabel(sheet, "A0", "first");
  setLabel(sheet, "A1", "second");
  setLabel(sheet, "A2", "third");
  setFormula(sheet, "B0", "+C0");
  ASSERT_TRUE(copyBlock(sheet, blockNamed("A0", "B2"), cellNamed("A1"), CopyReferences::kShifted).ok());
  for (const char* cell : {"A0", "A1", "A2", "A3"}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(textOf(sheet, cell), padCellText("first"));
  }
  // B0's formula is copied down and then copied again from each new cell.
  EXPECT_EQ(formulaOf(sheet, "B1"), "+C1");
  EXPECT_EQ(formulaOf(sheet, "B2"), "+C2");
  EXPECT_EQ(formulaOf(sheet, "B3"), "+C3");
}

TEST_F(BlockOperations, DestinationsGrowTheExtentsWhichNeverShrink) {
  setLabel(sheet, "B2", "x");
  ASSERT_TRUE(copyBlock(sheet, blockNamed("B2", "B2"), cellNamed("Y75"), CopyReferences::kUnchanged).ok());
  EXPECT_EQ(sheet.usedLastRow, 75);
  EXPECT_EQ(sheet.usedLastCol, 24);
  ASSERT_TRUE(moveBlock(sheet, blockNamed("Y75", "Y75"), cellNamed("A0")).ok());
  EXPECT_EQ(sheet.usedLastRow, 75);
  EXPECT_EQ(sheet.usedLastCol, 24);

  sheet = blankSheet();
  setLabel(sheet, "A0", "x");
  ASSERT_TRUE(translateBlock(sheet, blockNamed("A0", "A0"), cellNamed("G30")).ok());
  EXPECT_EQ(sheet.usedLastRow, 30);
  EXPECT_EQ(sheet.usedLastCol, 6);
}

TEST_F(BlockOperations, BlockWithCornersOutOfOrderHoldsNoCells) {
  setLabel(sheet, "A0", "a");
  setLabel(sheet, "B1", "b");
  setFormula(sheet, "C0", "+A0");
  const Sheet before = sheet;
  const CellBlock reversed = blockNamed("B1", "A0");
  EXPECT_TRUE(copyBlock(sheet, reversed, cellNamed("D4"), CopyReferences::kShifted).ok());
  EXPECT_TRUE(moveBlock(sheet, reversed, cellNamed("D4")).ok());
  EXPECT_TRUE(translateBlock(sheet, reversed, cellNamed("D4")).ok());
  EXPECT_TRUE(eraseBlock(sheet, reversed).ok());
  expectSameSheet(sheet, before);
}

// ---- Refusals: decided before anything changes

struct RefusalCase {
  const char* what;
  BlockCommand command;
  std::function<BlockResult(Sheet&)> run;
  BlockRefusal refusal;
  const char* message;
};

TEST_F(BlockOperations, RefusalsLeaveTheSheetAsItWas) {
  const auto copy = [](const char* a, const char* b, CellRef to) {
    return [=](Sheet& s) { return copyBlock(s, blockNamed(a, b), to, CopyReferences::kShifted); };
  };
  const CellRef unparsed{-10, -10};
  const RefusalCase cases[] = {
      // Destinations past the sheet
      {"copy down past row 75", BlockCommand::kCopy, copy("A0", "A2", cellNamed("A74")),
       BlockRefusal::kPastLastRow, "COPY would reach row 76: nothing was copied."},
      {"copy right past column Y", BlockCommand::kCopy, copy("A0", "C0", cellNamed("X0")),
       BlockRefusal::kPastLastColumn, "COPY would reach column Z: nothing was copied."},
      {"duplicate past row 75", BlockCommand::kDuplicate,
       [](Sheet& s) { return copyBlock(s, blockNamed("A0", "B1"), cellNamed("C75"), CopyReferences::kUnchanged); },
       BlockRefusal::kPastLastRow, "Duplicate would reach row 76: nothing was duplicated."},
      {"move past row 75", BlockCommand::kMove,
       [](Sheet& s) { return moveBlock(s, blockNamed("A0", "B1"), cellNamed("A75")); },
       BlockRefusal::kPastLastRow, "MOVE would reach row 76: nothing was moved."},
      {"move past column Y", BlockCommand::kMove,
       [](Sheet& s) { return moveBlock(s, blockNamed("A0", "B1"), cellNamed("Y0")); },
       BlockRefusal::kPastLastColumn, "MOVE would reach column Z: nothing was moved."},
      {"translate: a row of four becomes a column", BlockCommand::kTranslate,
       [](Sheet& s) { return translateBlock(s, blockNamed("A0", "D0"), cellNamed("A73")); },
       BlockRefusal::kPastLastRow, "Translate would reach row 76: nothing was translated."},
      {"translate: a column of four becomes a row", BlockCommand::kTranslate,
       [](Sheet& s) { return translateBlock(s, blockNamed("A0", "A3"), cellNamed("W0")); },
       BlockRefusal::kPastLastColumn, "Translate would reach column Z: nothing was translated."},
      // Ranges and destinations that name no cell
      {"source corners never read", BlockCommand::kCopy,
       [](Sheet& s) { return copyBlock(s, {-10, -10, 2, 0}, cellNamed("C0"), CopyReferences::kShifted); },
       BlockRefusal::kSourceOffSheet, "COPY needs a range within A0..Y75: nothing was copied."},
      {"source corner on row 76", BlockCommand::kCopy, copy("A0", "A76", cellNamed("C0")),
       BlockRefusal::kSourceOffSheet, "COPY needs a range within A0..Y75: nothing was copied."},
      {"erase of a corner in column Z", BlockCommand::kErase,
       [](Sheet& s) { return eraseBlock(s, blockNamed("A0", "Z1")); },
       BlockRefusal::kSourceOffSheet, "ERASE needs a range within A0..Y75: nothing was erased."},
      {"erase of corners never read", BlockCommand::kErase,
       [](Sheet& s) { return eraseBlock(s, {-10, -10, -10, -10}); },
       BlockRefusal::kSourceOffSheet, "ERASE needs a range within A0..Y75: nothing was erased."},
      {"move to a destination never read", BlockCommand::kMove,
       [=](Sheet& s) { return moveBlock(s, blockNamed("A0", "A0"), unparsed); },
       BlockRefusal::kDestinationOffSheet, "MOVE needs a destination within A0..Y75: nothing was moved."},
      {"copy to row 80", BlockCommand::kCopy, copy("A0", "A0", cellNamed("A80")),
       BlockRefusal::kDestinationOffSheet, "COPY needs a destination within A0..Y75: nothing was copied."},
      {"translate to a destination never read", BlockCommand::kTranslate,
       [=](Sheet& s) { return translateBlock(s, blockNamed("A0", "A0"), unparsed); },
       BlockRefusal::kDestinationOffSheet,
       "Translate needs a destination within A0..Y75: nothing was translated."},
      // References that cannot shift
      {"reference above row 0", BlockCommand::kCopy, copy("A1", "A1", cellNamed("A0")),
       BlockRefusal::kBadReferenceShift, "COPY would shift reference B0 in A1 above row 0: nothing was copied."},
      {"reference left of column A", BlockCommand::kCopy, copy("B5", "B5", cellNamed("A5")),
       BlockRefusal::kBadReferenceShift,
       "COPY would shift reference A5 in B5 left of column A: nothing was copied."},
      {"reference past column Z", BlockCommand::kCopy, copy("W0", "W0", cellNamed("Y0")),
       BlockRefusal::kBadReferenceShift, "COPY would shift reference Y0 in W0 past column Z: nothing was copied."},
      {"found after cells were copied", BlockCommand::kCopy, copy("B1", "B3", cellNamed("A0")),
       BlockRefusal::kBadReferenceShift,
       "COPY would shift reference A3 in B3 left of column A: nothing was copied."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    sheet = blankSheet();
    setLabel(sheet, "A0", "top", 2.03f);
    setFormula(sheet, "A1", "+B0*2");
    setLabel(sheet, "A2", "12.5");
    setFormula(sheet, "B5", "+A5");
    setFormula(sheet, "B1", "+B5");  // copied to A0 as +A4
    setFormula(sheet, "B2", "+C3");
    setFormula(sheet, "B3", "+A3");  // but A3 cannot move left
    setFormula(sheet, "W0", "+Y0");
    setFormula(sheet, "C4", "+A0+A1+B1");
    setLabel(sheet, "Y75", "corner");
    const Sheet before = sheet;
    const BlockResult result = c.run(sheet);
    EXPECT_EQ(result.refusal, c.refusal);
    const std::string message = refusalMessage(c.command, result);
    EXPECT_EQ(message, c.message);
    EXPECT_LT(message.size(), 80u);
    expectSameSheet(sheet, before);
  }
}

TEST(RefusalMessage, LongestReferenceTextStaysUnderEightyCharacters) {
  BlockResult result;
  result.refusal = BlockRefusal::kBadReferenceShift;
  result.badShift = {ShiftFault::kLeftOfColumnA, {32767, 0}};
  result.formulaCell = {75, 24};
  const std::string message = refusalMessage(BlockCommand::kCopy, result);
  EXPECT_EQ(message, "COPY would shift reference A32767 in Y75 left of column A: nothing was copied.");
  EXPECT_LT(message.size(), 80u);
  EXPECT_EQ(refusalMessage(BlockCommand::kMove, BlockResult{}), "");
}

// ---- Move

TEST_F(BlockOperations, MoveDownOntoItselfRetargetsEachReferenceOnce) {
  setLabel(sheet, "A0", "zero");
  setLabel(sheet, "A1", "one");
  setLabel(sheet, "A2", "two");
  setFormula(sheet, "C0", "+A2");
  setFormula(sheet, "C1", "+A0+A1*A2");
  setFormula(sheet, "C2", "+A3");  // A3 is overwritten, not moved
  ASSERT_TRUE(moveBlock(sheet, blockNamed("A0", "A2"), cellNamed("A1")).ok());
  EXPECT_TRUE(isBlank(sheet, "A0"));
  EXPECT_EQ(textOf(sheet, "A1"), padCellText("zero"));
  EXPECT_EQ(textOf(sheet, "A2"), padCellText("one"));
  EXPECT_EQ(textOf(sheet, "A3"), padCellText("two"));
  EXPECT_EQ(formulaOf(sheet, "C0"), "+A3");
  EXPECT_EQ(formulaOf(sheet, "C1"), "+A1+A2*A3");
  EXPECT_EQ(formulaOf(sheet, "C2"), "+A3");
}

TEST_F(BlockOperations, MoveOntoItselfChangesNothing) {
  setLabel(sheet, "A0", "a", 4.05f);
  setFormula(sheet, "B1", "+A0+B1");
  setFormula(sheet, "C3", "+A1+B0");
  const Sheet before = sheet;
  ASSERT_TRUE(moveBlock(sheet, blockNamed("A0", "B1"), cellNamed("A0")).ok());
  expectSameSheet(sheet, before);
}

TEST_F(BlockOperations, MovedFormulasKeepPointingAtMovedCells) {
  setLabel(sheet, "A1", "5");
  setFormula(sheet, "A0", "+A1*2");
  ASSERT_TRUE(moveBlock(sheet, blockNamed("A0", "A1"), cellNamed("D3")).ok());
  EXPECT_EQ(formulaOf(sheet, "D3"), "+D4*2");
  EXPECT_TRUE(isBlank(sheet, "A0"));
  EXPECT_TRUE(isBlank(sheet, "A1"));
}

// A 3 x 3 block of labels at C3..E5 moved in every direction, onto itself in
// part or apart. The expected sheet is built as if the block had been lifted
// off whole and put down at its destination.
TEST_F(BlockOperations, MoveInEveryDirection) {
  const char* destinations[] = {"C4", "C2", "D3", "B3", "D4", "B2", "D2", "B4", "E5", "A0", "H9"};
  const CellBlock block = blockNamed("C3", "E5");
  for (const char* destination : destinations) {
    SCOPED_TRACE(destination);
    sheet = blankSheet();
    std::vector<CellMove> placed;
    const CellRef to = cellNamed(destination);
    int n = 0;
    for (int r = block.firstRow; r <= block.lastRow; ++r) {
      for (int c = block.firstCol; c <= block.lastCol; ++c, ++n) {
        sheet.text(r, c) = padCellText("cell" + std::to_string(n));
        sheet.attr(r, c) = 1.0f + static_cast<float>(n) / 100.0f;
        // Column J reads every cell of the block.
        sheet.formula(n, 9) = "+" + referenceText(r, c);
        placed.push_back({{r, c}, {to.row + r - block.firstRow, to.col + c - block.firstCol}});
      }
    }
    sheet.usedLastCol = 9;
    Sheet expected = sheet;
    for (const CellMove& m : placed) blankCell(expected, m.from);
    for (const CellMove& m : placed) {
      expected.text(m.to.row, m.to.col) = sheet.text(m.from.row, m.from.col);
      expected.formula(m.to.row, m.to.col) = sheet.formula(m.from.row, m.from.col);
      expected.attr(m.to.row, m.to.col) = sheet.attr(m.from.row, m.from.col);
      expected.coverCell(m.to.row, m.to.col);
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
      expected.formula(static_cast<int>(i), 9) = "+" + referenceText(placed[i].to.row, placed[i].to.col);

    ASSERT_TRUE(moveBlock(sheet, block, to).ok());
    expectSameSheet(sheet, expected);
  }
}

TEST(BlockMoves, NoMoveOverwritesACellStillToBeMoved) {
  const CellBlock block{3, 2, 5, 4};
  for (CellRef to : {CellRef{4, 2}, CellRef{2, 2}, CellRef{3, 3}, CellRef{3, 1}, CellRef{4, 3}, CellRef{2, 1},
                     CellRef{2, 3}, CellRef{4, 1}, CellRef{5, 4}, CellRef{3, 2}}) {
    SCOPED_TRACE(referenceText(to.row, to.col));
    const CellMoves moves = blockMoves(block, to);
    ASSERT_EQ(moves.size(), 9u);
    for (std::size_t i = 0; i < moves.size(); ++i)
      for (std::size_t later = i + 1; later < moves.size(); ++later)
        EXPECT_NE(moves[i].to, moves[later].from) << "move " << i << " writes over the source of move " << later;
  }
}

// ---- Translate

TEST_F(BlockOperations, TranslateRowIntoColumn) {
  setLabel(sheet, "A0", "a");
  setLabel(sheet, "B0", "b");
  setLabel(sheet, "C0", "c", 5.14f);
  setFormula(sheet, "G0", "+B0");
  setFormula(sheet, "G1", "@SUM(A0..C0)");
  ASSERT_TRUE(translateBlock(sheet, blockNamed("A0", "C0"), cellNamed("E5")).ok());
  EXPECT_EQ(textOf(sheet, "E5"), padCellText("a"));
  EXPECT_EQ(textOf(sheet, "E6"), padCellText("b"));
  EXPECT_EQ(textOf(sheet, "E7"), padCellText("c"));
  EXPECT_EQ(attrOf(sheet, "E7"), 5.14f);
  for (const char* cell : {"A0", "B0", "C0"}) {
    SCOPED_TRACE(cell);
    EXPECT_TRUE(isBlank(sheet, cell));
  }
  EXPECT_EQ(formulaOf(sheet, "G0"), "+E6");
  EXPECT_EQ(formulaOf(sheet, "G1"), "@SUM(E5..E7)");
}

struct TranslateOverlapCase {
  const char* what;
  const char* first;
  const char* last;
  const char* destination;
  std::vector<std::pair<const char*, const char*>> cellsAfter;  // cell, label
  std::vector<const char*> blankAfter;
  std::vector<std::pair<const char*, const char*>> formulas;  // before, after (in column H)
};

TEST_F(BlockOperations, TranslateOntoItsOwnSourceReadsTheWholeSourceFirst) {
  const TranslateOverlapCase cases[] = {
      {"a square onto itself swaps across the diagonal", "A0", "B1", "A0",
       {{"A0", "A0"}, {"B0", "A1"}, {"A1", "B0"}, {"B1", "B1"}}, {},
       {{"+B0+A1", "+A1+B0"}, {"+A0*B1", "+A0*B1"}}},
      {"a row turned down from its first cell", "A0", "C0", "A0",
       {{"A0", "A0"}, {"A1", "B0"}, {"A2", "C0"}}, {"B0", "C0"},
       {{"+B0", "+A1"}, {"+C0-A1", "+A2-A1"}}},  // A1 was overwritten, not moved
      {"a column turned right from its first cell", "B1", "B3", "B1",
       {{"B1", "B1"}, {"C1", "B2"}, {"D1", "B3"}}, {"B2", "B3"},
       {{"@SUM(B1..B3)", "@SUM(B1..D1)"}}},
  };
  for (const TranslateOverlapCase& c : cases) {
    SCOPED_TRACE(c.what);
    sheet = blankSheet();
    for (const char* name : {"A0", "B0", "C0", "A1", "B1", "C1", "D1", "A2", "B2", "B3"}) setLabel(sheet, name, name);
    int row = 0;
    for (const auto& [before, after] : c.formulas) setFormula(sheet, "H" + std::to_string(row++), before);
    ASSERT_TRUE(translateBlock(sheet, blockNamed(c.first, c.last), cellNamed(c.destination)).ok());
    for (const auto& [cell, label] : c.cellsAfter) {
      SCOPED_TRACE(cell);
      EXPECT_EQ(textOf(sheet, cell), padCellText(label));
    }
    for (const char* cell : c.blankAfter) {
      SCOPED_TRACE(cell);
      EXPECT_TRUE(isBlank(sheet, cell));
    }
    row = 0;
    for (const auto& [before, after] : c.formulas) EXPECT_EQ(formulaOf(sheet, "H" + std::to_string(row++)), after);
  }
}

// ---- Erase

TEST_F(BlockOperations, EraseBlanksWithoutRewritingOrShrinking) {
  setLabel(sheet, "A0", "a", 3.04f);
  setFormula(sheet, "A1", "+C5");
  setLabel(sheet, "A2", "c");
  setLabel(sheet, "A3", "kept");
  setFormula(sheet, "D20", "+A1+A2");
  ASSERT_TRUE(eraseBlock(sheet, blockNamed("A0", "A2")).ok());
  for (const char* cell : {"A0", "A1", "A2"}) {
    SCOPED_TRACE(cell);
    EXPECT_TRUE(isBlank(sheet, cell));
  }
  EXPECT_EQ(textOf(sheet, "A3"), padCellText("kept"));
  EXPECT_EQ(formulaOf(sheet, "D20"), "+A1+A2");
  EXPECT_EQ(sheet.usedLastRow, 20);
  EXPECT_EQ(sheet.usedLastCol, 5);
}

// ---- From the prompts

TEST(PromptedBlock, OneCellTypedIsTheSecondCorner) {
  const CellBlock single = promptedBlock(-10, -10, 4, 2);
  EXPECT_EQ(single.firstRow, 4);
  EXPECT_EQ(single.firstCol, 2);
  EXPECT_EQ(single.lastRow, 4);
  EXPECT_EQ(single.lastCol, 2);
  const CellBlock range = promptedBlock(1, 0, 5, 1);
  EXPECT_EQ(range.firstRow, 1);
  EXPECT_EQ(range.firstCol, 0);
  EXPECT_EQ(range.lastRow, 5);
  EXPECT_EQ(range.lastCol, 1);
}

}  // namespace
}  // namespace tg::testing
