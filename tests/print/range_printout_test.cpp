#include "print/range_printout.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "print/print_test_support.h"
#include "sheet/cell_display.h"

namespace tg {
namespace {

using testing::blankSheet;
using testing::printedLines;
using testing::rangeSettings;
using Lines = std::vector<std::string>;

const std::string kEmptyTitle(39, ' ');

// ---- The paper-width question ----

struct PaperCase {
  int firstCol, lastCol;
  const char* width;
  bool tooWide;
  char named;
  int fitting;
};

TEST(PaperWidth, QuestionColumnNamedAndColumnsThatFit) {
  const PaperCase cases[] = {
      {0, 6, "80", false, 'G', 7},  // 77 < 80
      {0, 7, "80", true, 'G', 7},   // 88 >= 80
      {2, 11, "80", true, 'I', 7},  // C..I fit
      {0, 6, "77", true, 'G', 6},   // 77 >= 77: the trailing blank would reach the edge
      {0, 11, "132", true, 'L', 11},
      {0, 12, "132", true, 'L', 11},
      {0, 24, "255", true, 'W', 23},
      {0, 0, "12", false, 'A', 1},
      {0, 1, "10", true, 'A', 0},  // not even one column fits
      // The named column is the nearest integer of an expression, so at
      // some widths it is one more than the columns that fit whole.
      {0, 7, "85", true, 'H', 7},
      {0, 7, "82", true, 'G', 7},
      // A range whose first column lies right of its last asks nothing.
      {5, 2, "80", false, 'L', 0},
  };
  for (const PaperCase& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>('A' + c.firstCol)) + ".." +
                 std::string(1, static_cast<char>('A' + c.lastCol)) + " width " + c.width);
    PrintSettings s = rangeSettings(0, c.firstCol, 0, c.lastCol);
    s.printLineWidth = c.width;
    const PaperFit fit = checkPaperWidth(s);
    EXPECT_EQ(fit.rangeColumns, c.lastCol - c.firstCol + 1);
    EXPECT_EQ(fit.tooWide, c.tooWide);
    if (c.tooWide) {
      EXPECT_EQ(fit.namedColumn, c.named);
    }
    EXPECT_EQ(fit.fittingColumns, c.fitting);
  }
}

// ---- Lines as the screen shows the cells ----

class RangePrintout : public ::testing::Test {
 protected:
  Sheet sheet = blankSheet();

  void set(int row, int col, const std::string& text, float attr = kDefaultAttr) {
    sheet.text(row, col) = text;
    sheet.attr(row, col) = attr;
  }
  Lines lines(int firstRow, int firstCol, int lastRow, int lastCol) {
    return printedLines(rangePrintout(sheet, rangeSettings(firstRow, firstCol, lastRow, lastCol),
                                      lastCol - firstCol + 1)
                            .all());
  }
};

TEST_F(RangePrintout, LabelTakesTenCharactersAndTheNextColumnStartsAtEleven) {
  set(0, 0, "Total");  // as a file may leave it, not yet right-aligned
  set(0, 1, "         7");
  set(0, 2, "     Total");
  EXPECT_EQ(lines(0, 0, 0, 2), (Lines{kEmptyTitle, "", "     Total" " " "      7.00 " "     Total"}));
  EXPECT_EQ(sheet.text(0, 0), "Total");  // printing changes nothing on the sheet
}

TEST_F(RangePrintout, NumbersAsTheScreenShowsThem) {
  set(0, 0, "      -5.5");
  set(0, 1, "   -200000");
  set(0, 2, "     1.234", 3.07f);
  set(0, 3, "   1234567", 2.07f);
  set(0, 4, "12345678901", 4.07f);  // GENERAL, longer than ten: exponent pattern
  set(0, 5, "1234567890", 4.07f);   // GENERAL, ten characters: as a label
  set(0, 6, "         0");          // zero is outside every range
  EXPECT_EQ(lines(0, 0, 0, 6), (Lines{kEmptyTitle, "",
                                      "     -5.50 "
                                      "-2.000E+05 "
                                      "     1.234 "
                                      " 1,234,567 "
                                      " 1.235E+10 "
                                      "1234567890 "
                                      " 0.000E+00 "}));
  // The same routine the screen draws with.
  EXPECT_EQ(numericDisplay("      -5.5", kFormatComma2).value(), "     -5.50 ");
  EXPECT_EQ(numericDisplay("   -200000", kFormatComma2).value(), "-2.000E+05 ");
}

TEST_F(RangePrintout, HiddenCellLeavesItsSlotBlankAndTheColumnsStayAligned) {
  set(0, 0, "       123", 5.07f);
  set(0, 1, "         7");
  set(0, 2, "     Steam");
  set(1, 0, "         1");
  set(1, 1, "   Hidden!", 5.07f);
  set(1, 2, "         2");
  EXPECT_EQ(lines(0, 0, 1, 2), (Lines{kEmptyTitle, "",
                                      "           "
                                      "      7.00 "
                                      "     Steam",
                                      "      1.00 "
                                      "           "
                                      "      2.00 "}));
}

// A long label runs on over empty columns only: as on screen, it stops where
// the first cell that holds something begins, so no number is hidden.
TEST_F(RangePrintout, LongLabelRunsOnOverEmptyColumnsOnly) {
  set(0, 0, "Turbine section efficiency");  // 26 characters
  set(0, 1, "         5");
  set(0, 2, "         6");
  set(0, 3, "         7");
  EXPECT_EQ(lines(0, 0, 0, 3), (Lines{kEmptyTitle, "", "Turbine se       5.00       6.00       7.00 "}));
  set(0, 1, kBlankCellText);
  set(0, 2, kBlankCellText);
  EXPECT_EQ(lines(0, 0, 0, 3), (Lines{kEmptyTitle, "", "Turbine section efficiency" "       " "      7.00 "}));
}

TEST_F(RangePrintout, LabelIsCutAtTheLineLimit) {
  set(0, 1, "Expansion line end point, corrected");  // 35 characters from position 11
  set(1, 0, "      Left");
  set(1, 1, "exactly 11c");  // ends at the limit 22
  EXPECT_EQ(lines(0, 0, 1, 1), (Lines{kEmptyTitle, "", "           Expansion l", "      Left exactly 11c"}));
}

TEST_F(RangePrintout, OnlyTheColumnsThatFitAfterYes) {
  for (int c = 0; c < 8; ++c) set(0, c, "         " + std::to_string(c + 1));
  set(1, 6, "Last column label runs on");
  PrintSettings s = rangeSettings(0, 0, 1, 7);
  const PaperFit fit = checkPaperWidth(s);
  ASSERT_TRUE(fit.tooWide);
  const Printout out = rangePrintout(sheet, s, fit.fittingColumns);
  EXPECT_EQ(out.pieces.size(), 14u);
  EXPECT_EQ(printedLines(out.all()), (Lines{kEmptyTitle, "",
                                            "      1.00       2.00       3.00       4.00 "
                                            "      5.00       6.00       7.00 ",
                                            std::string(66, ' ') + "Last column"}));
}

TEST_F(RangePrintout, RowsAndColumnsOfAnInnerRange) {
  set(2, 1, "     Inlet");
  set(2, 2, "    1800.0", 2.07f);
  set(3, 1, "    Outlet");
  set(3, 2, "     2.5E1", 3.07f);
  set(4, 2, "outside");
  EXPECT_EQ(lines(2, 1, 3, 2),
            (Lines{kEmptyTitle, "", "     Inlet      1,800 ", "    Outlet     25.000 "}));
}

// ---- Opening: setup codes and the title ----

struct TitleCase {
  std::size_t length;
  std::size_t spaces;  // before the title
};

TEST(PrintTitle, CentredOnColumnForty) {
  const TitleCase cases[] = {
      {0, 39}, {1, 39}, {2, 38}, {20, 29}, {21, 29}, {77, 1}, {78, 0}, {79, 0}, {80, 0}, {120, 0},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string title(c.length, 'T');
    EXPECT_EQ(titleLines(title), std::string(c.spaces, ' ') + title + "\r\n\r\n");
  }
}

TEST(PrintTitle, TwentyCharactersStartInColumnThirty) {
  const std::string line = printedLines(titleLines("Heat balance, unit 2")).at(0);
  EXPECT_EQ(line.find('H') + 1, 30u);
}

TEST(RangePrintoutOpening, SetupCodesThenTitle) {
  Sheet sheet = blankSheet();
  PrintSettings s = rangeSettings(0, 0, 0, 0);
  s.printSetup = "\\027\\069\\";
  s.printTitle = "Plant";
  const Printout out = rangePrintout(sheet, s, 1);
  EXPECT_EQ(out.setup, "\x1b\x45");
  EXPECT_EQ(out.opening, std::string(37, ' ') + "Plant\r\n\r\n");
  EXPECT_EQ(out.all().substr(0, 4), "\x1b\x45  ");
}

// ---- Pieces: the keyboard is polled before each cell ----

TEST(RangePrintoutPieces, OnePiecePerCellAndRowsEndWithTheirLastCell) {
  Sheet sheet = blankSheet();
  sheet.text(0, 0) = "         1";
  sheet.text(1, 0) = "         2";
  sheet.text(1, 1) = "     Steam";
  const Printout out = rangePrintout(sheet, rangeSettings(0, 0, 1, 2), 3);
  EXPECT_EQ(out.pieces, (Lines{"      1.00 ", "          ", " " "          \r\n",
                               "      2.00 ", "     Steam", " " "          \r\n"}));
  // Esc before the fifth cell: the second line stays unfinished.
  std::string sent = out.opening;
  for (std::size_t i = 0; i < 4; ++i) sent += out.pieces[i];
  EXPECT_EQ(printedLines(sent),
            (Lines{kEmptyTitle, "", "      1.00 " + std::string(21, ' '), "      2.00 <no line end>"}));
}

TEST(RangePrintoutPieces, ReversedCornersPrintNoCells) {
  Sheet sheet = blankSheet();
  EXPECT_TRUE(rangePrintout(sheet, rangeSettings(5, 0, 2, 0), 1).pieces.empty());
  // Rows in order, columns reversed: empty lines.
  PrintSettings s = rangeSettings(0, 3, 1, 1);
  EXPECT_EQ(rangePrintout(sheet, s, checkPaperWidth(s).rangeColumns).pieces, (Lines{"\r\n", "\r\n"}));
}

TEST(RangePrintoutPieces, CornersOffTheSheetFail) {
  Sheet sheet = blankSheet();
  const PrintSettings cases[] = {rangeSettings(0, 0, 76, 0), rangeSettings(-1, 0, 3, 0), rangeSettings(0, 0, 0, 25),
                                 rangeSettings(0, -10, 0, 0)};
  for (const PrintSettings& s : cases) {
    SCOPED_TRACE(std::to_string(s.printFirstRow) + "," + std::to_string(s.printFirstCol) + " .. " +
                 std::to_string(s.printLastRow) + "," + std::to_string(s.printLastCol));
    try {
      rangePrintout(sheet, s, 1);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), 9);
    }
  }
}

}  // namespace
}  // namespace tg
