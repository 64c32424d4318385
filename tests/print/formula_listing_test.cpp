/*
 * Checks that a formula listing goes through the range column by column and gives each cell a line
 * with its name and its formula, or its stored text where it has no formula.
 */
#include "print/formula_listing.h"

#include <gtest/gtest.h>

#include "print/print_test_support.h"

namespace tg {
namespace {

using testing::blankSheet;
using testing::printedLines;
using testing::rangeSettings;
using Lines = std::vector<std::string>;

TEST(FormulaListing, ColumnByColumnFormulaOrTextAsStored) {
  Sheet sheet = blankSheet();
  // Row indexes print unchanged, so (12, 0) is A12. This cell has both a formula and a text, and
  // the formula wins.
  sheet.formula(12, 0) = "+A10*2";
  sheet.text(12, 0) = "        24";
  sheet.text(13, 0) = "     Total";
  sheet.formula(12, 1) = "+H@PT(B3,B4)*2";
  sheet.text(13, 1) = "Total";  // not yet right-aligned: listed as stored
  PrintSettings s = rangeSettings(12, 0, 13, 1);
  s.printTitle = "Formulas of unit 2";
  const Printout out = formulaPrintout(sheet, s);
  // The title has 18 characters; centring puts 39 - 18 / 2 = 30 spaces before it.
  EXPECT_EQ(printedLines(out.all()), (Lines{std::string(30, ' ') + "Formulas of unit 2", "",
                                            "A12 : +A10*2",
                                            "A13 :      Total",
                                            "B12 : +H@PT(B3,B4)*2",
                                            "B13 : Total"}));
  // One piece per line, so Esc stops between two lines.
  EXPECT_EQ(out.pieces.size(), 4u);
  EXPECT_EQ(out.pieces[0], "A12 : +A10*2\r\n");
}

TEST(FormulaListing, LongFormulaIsNotCut) {
  Sheet sheet = blankSheet();
  const std::string formula = "+" + std::string(120, '1');
  sheet.formula(75, 24) = formula;
  // The piece stays whole although it is wider than 80 characters; wrapping is the Printer's work.
  EXPECT_EQ(formulaPrintout(sheet, rangeSettings(75, 24, 75, 24)).pieces, (Lines{"Y75 : " + formula + "\r\n"}));
}

TEST(EjectPage, FormFeedThenLineEnd) { EXPECT_EQ(ejectPageBytes(), "\f\r\n"); }

}  // namespace
}  // namespace tg
