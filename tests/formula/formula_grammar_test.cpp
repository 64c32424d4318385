// The readers of formula texts on their own: where a number, a cell name and
// an argument end, the "$" marks, the range corners, and the token rule of
// Copy and Move around numbers with an exponent.
#include "formula/formula_grammar.h"

#include <gtest/gtest.h>

#include <string>

namespace tg {
namespace {

TEST(FormulaGrammar, WhatTheWalkDoesAtACharacter) {
  const struct {
    const char* text;
    OperandStart start;
  } cases[] = {
      {"@SQRT(4)", OperandStart::kFunction}, {"H@PT(1,2)", OperandStart::kSteamCall},
      {"X@PH(1,2)", OperandStart::kSteamCall},
      {"A1", OperandStart::kReference},      {"$A$1", OperandStart::kReference},
      {"$3", OperandStart::kReference},  // read as a name, and refused there
      {"12", OperandStart::kNumber},         {".5", OperandStart::kNumber},
      {"+", OperandStart::kNone},            {"(", OperandStart::kNone},
      {",", OperandStart::kNone},            {"<", OperandStart::kNone},
      {"a1", OperandStart::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(operandStartAt(c.text, 0), c.start);
  }
}

TEST(FormulaGrammar, NumbersWithAndWithoutExponents) {
  const struct {
    const char* text;
    std::size_t end;
    bool exponent, wellFormed;
  } cases[] = {
      {"12", 2, false, true},
      {"3.25*2", 4, false, true},
      {".5)", 2, false, true},
      {"1.2.3", 5, false, true},  // read as 1.2, as a cell's text is
      {"2.5E3", 5, true, true},
      {"1e-5+1", 4, true, true},
      {"1.2E+07", 7, true, true},
      {"2D3", 3, true, true},
      {"2.E3", 4, true, true},
      {"2E", 2, true, false},       // an exponent without digits
      {"2E+", 3, true, false},
      {"2E-B1", 3, true, false},
      {"1.2.3E4", 5, false, false},  // no exponent after a mantissa that does not read whole
      {"2A", 1, false, false},       // a letter ends no number
      {"2,3", 1, false, false},
      {"2(", 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const NumberScan scan = scanNumber(c.text, 0);
    EXPECT_EQ(scan.end, c.end);
    EXPECT_EQ(scan.exponent, c.exponent);
    EXPECT_EQ(scan.wellFormed, c.wellFormed);
  }
}

TEST(FormulaGrammar, CellNamesWithTheirMarks) {
  const struct {
    const char* text;
    bool named;
    int col;
    double row;
    bool fixedCol, fixedRow;
    std::size_t end;
  } cases[] = {
      {"C5", true, 2, 5, false, false, 2},
      {"CB5", true, 2, 5, false, false, 3},  // the second letter is read and ignored
      {"C4.6", true, 2, 5, false, false, 4},
      {"C05", true, 2, 5, false, false, 3},
      {"A1..B2", true, 0, 1, false, false, 4},  // the points are the row's
      {"A2.5", true, 0, 2, false, false, 4},    // halves to even
      {"A", true, 0, 0, false, false, 1},       // no digits: row 0
      {"Z1", true, 25, 1, false, false, 2},     // off the sheet, for the fetch to refuse
      {"A99999", true, 0, 99999, false, false, 6},
      {"$A$1*2", true, 0, 1, true, true, 4},
      {"$A1", true, 0, 1, true, false, 3},
      {"A$1", true, 0, 1, false, true, 3},
      {"$AB$5", true, 0, 5, true, true, 5},
      // "$" with no cell name after it
      {"$3", false, 0, 0, true, false, 1},
      {"$", false, 0, 0, true, false, 1},
      {"$$A1", false, 0, 0, true, false, 1},
      {"A$", false, 0, 0, false, true, 2},
      {"A$B1", false, 0, 0, false, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ReferenceScan scan = scanReference(c.text, 0);
    EXPECT_EQ(scan.named, c.named);
    EXPECT_EQ(scan.end, c.end);
    EXPECT_EQ(scan.fixedCol, c.fixedCol);
    EXPECT_EQ(scan.fixedRow, c.fixedRow);
    if (c.named) {
      EXPECT_EQ(scan.col, c.col);
      EXPECT_EQ(scan.row, c.row);
    }
  }
}

TEST(FormulaGrammar, ArgumentsEndOutsideTheirParentheses) {
  const struct {
    const char* text;  // from just after the call's "("
    bool comparisons;
    std::size_t end;
    char terminator;
  } cases[] = {
      {"A1,2)", false, 2, ','},
      {"H@PT(B1+14.696,B2),-2)", false, 18, ','},
      {"(A1+1)*2)", false, 8, ')'},
      {"@SUM(A1..A5)*2)", false, 14, ')'},
      {")", false, 0, ')'},  // an empty argument
      {"A1<B1,1,2)", true, 2, '<'},
      {"A1<B1,1,2)", false, 5, ','},
      {"@IF(A1<1,1,2)=1,3,4)", true, 13, '='},
      {"(A1", false, 3, '\0'},
      {"@SQRT(4", false, 7, '\0'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ArgumentScan scan = scanArgument(c.text, 0, c.comparisons);
    EXPECT_EQ(scan.end, c.end);
    EXPECT_EQ(scan.terminator, c.terminator);
  }
}

TEST(FormulaGrammar, ComparisonsOfIf) {
  const struct {
    const char* text;
    const char* comparison;
    std::size_t end;
  } cases[] = {
      {"<1", "LESS THAN", 1},          {"<=1", "LESS THAN OR EQUAL", 2},
      {">=1", "GREATER THAN OR EQUAL", 2}, {"<>1", "LESS THANGREATER THAN", 2},
      {"=1", "EQUALS", 1},             {"==1", "EQUALS OR EQUAL", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ComparisonScan scan = scanComparison(c.text, 0);
    EXPECT_EQ(scan.text, c.comparison);
    EXPECT_EQ(scan.end, c.end);
  }
}

TEST(FormulaGrammar, RangesPassOverTheMarks) {
  const struct {
    const char* text;  // from just after the "("
    FormulaErrorReason error;
    CellBlock block;
  } cases[] = {
      {"$A$1..$A$5)", FormulaErrorReason::None, {1, 0, 5, 0}},
      {"A$1..B5)", FormulaErrorReason::None, {1, 0, 5, 1}},
      {"$A1..$5)", FormulaErrorReason::None, {1, 0, 5, 0}},  // the column carried over
      {"$B7)", FormulaErrorReason::None, {7, 1, 7, 1}},
      {"$..A5)", FormulaErrorReason::BadCellRef, {}},
      {"A$..A5)", FormulaErrorReason::BadCellRef, {}},
      {"$5..A1)", FormulaErrorReason::BadCellRef, {}},
      // A corner without its row is a slip, not row 0.
      {"B3..)", FormulaErrorReason::BadCellRef, {}},
      {"B3..C)", FormulaErrorReason::BadCellRef, {}},
      {"B..B5)", FormulaErrorReason::BadCellRef, {}},
      {"$B)", FormulaErrorReason::BadCellRef, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const RangeScan scan = scanRange(c.text, 0);
    EXPECT_EQ(scan.error, c.error);
    if (c.error == FormulaErrorReason::None) {
      const CellBlock b = scan.block();
      EXPECT_EQ(b.firstRow, c.block.firstRow);
      EXPECT_EQ(b.firstCol, c.block.firstCol);
      EXPECT_EQ(b.lastRow, c.block.lastRow);
      EXPECT_EQ(b.lastCol, c.block.lastCol);
    }
  }
  EXPECT_EQ(scanRangeText("$A$1..$B$2").block().lastCol, 1) << "a range prompt takes the marks too";
}

// Copy's tokens: a number with an exponent is one token, so its exponent
// is never a cell name.
TEST(FormulaGrammar, TokensKeepNumbersWithExponentsWhole) {
  const struct {
    const char* formula;
    std::size_t start, end;
  } cases[] = {
      {"+2.E3*A1", 1, 5},  // "2.E3", not "2" and "E3"
      {"+1.E-5", 1, 6},
      {"+1.5E3*A1", 1, 6},
      {"+2.5*A1", 1, 2},   // no exponent: the point delimits as it always has
      {"+A1.5", 1, 3},
      {"+$A$1*2", 1, 5},
      {"@SUM(A1..A5)", 5, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(tokenEnd(c.formula, c.start), c.end);
  }
}

TEST(FormulaGrammar, ExactNamesForMoveWithTheirMarks) {
  const struct {
    const char* token;
    std::optional<TokenReference> name;
  } cases[] = {
      {"A1", TokenReference{{1, 0}}},
      {"$A$1", TokenReference{{1, 0}, true, true}},
      {"Y$75", TokenReference{{75, 24}, false, true}},
      {"$A01", std::nullopt},
      {"A$", std::nullopt},
      {"$Z1", std::nullopt},
      {"A76", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(exactCellName(c.token), c.name);
    if (c.name) {
      EXPECT_EQ(cellNameText(*c.name), c.token);
    }
  }
}

}  // namespace
}  // namespace tg
