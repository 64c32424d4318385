// A printout on its way to the printer as the Print menu sends it: setup
// codes as codes, the opening, then the pieces with a keyboard poll before
// each; the paper (a file destination) is compared line by line.
#include <gtest/gtest.h>

#include <functional>

#include "files/temp_dir.h"
#include "platform/devices/printer.h"
#include "print/formula_listing.h"
#include "print/print_test_support.h"
#include "print/range_printout.h"
#include "print/send_printout.h"

namespace tg {
namespace {

using testing::blankSheet;
using testing::printedLines;
using testing::rangeSettings;
using Lines = std::vector<std::string>;

// Sends `out` as the menu does; `escBefore` says, per piece index, whether
// the poll found Esc.
void send(Printer& printer, const Printout& out, const std::function<bool(std::size_t)>& escBefore) {
  std::size_t piece = 0;
  sendPrintout(printer, out, [&] { return escBefore(piece++); });
}

class PrintoutToPrinter : public ::testing::Test {
 protected:
  std::string paper() const { return dir.read("lpt1.prn"); }
  testing::TempDir dir;
  Printer printer{(dir / "lpt1.prn").string()};
  Sheet sheet = blankSheet();
};

TEST_F(PrintoutToPrinter, GoWithSetupTitleAndRows) {
  sheet.text(0, 0) = "     Steam";
  sheet.text(0, 1) = "    1000.5";
  sheet.text(1, 0) = "     Water";
  sheet.text(1, 1) = "     212.0";
  PrintSettings s = rangeSettings(0, 0, 1, 1);
  s.printSetup = "\\027\\069\\";
  s.printTitle = "Heat balance, unit 2";
  s.printLineWidth = "30";
  printer.setLineWidth(printerLineWidth(s));
  send(printer, rangePrintout(sheet, s, checkPaperWidth(s).rangeColumns), [](std::size_t) { return false; });
  // The title line is longer than the 30-character paper and wraps.
  EXPECT_EQ(printedLines(paper()), (Lines{"\x1b\x45" + std::string(29, ' ') + "H", "eat balance, unit 2", "",
                                          "     Steam   1,000.50 ", "     Water     212.00 "}));
}

TEST_F(PrintoutToPrinter, EscInMidLineLeavesItUnfinished) {
  for (int c = 0; c < 3; ++c) sheet.text(0, c) = "         " + std::to_string(c + 1);
  const Printout out = rangePrintout(sheet, rangeSettings(0, 0, 0, 2), 3);
  send(printer, out, [](std::size_t i) { return i == 2; });
  EXPECT_EQ(paper(), std::string(39, ' ') + "\r\n\r\n" + "      1.00       2.00 ");
}

TEST_F(PrintoutToPrinter, FormulasThenEjectPage) {
  sheet.formula(3, 1) = "+B1*2";
  sheet.text(4, 1) = "     Total";
  send(printer, formulaPrintout(sheet, rangeSettings(3, 1, 4, 1)), [](std::size_t) { return false; });
  PrinterJob eject(printer);
  eject.send(ejectPageBytes());
  eject.finish();
  EXPECT_EQ(printedLines(paper()), (Lines{std::string(39, ' '), "", "B3 : +B1*2", "B4 :      Total", "\f"}));
}

}  // namespace
}  // namespace tg
