/*
 * Checks how the text typed for printer setup codes and for the line width is judged and
 * converted. For each, one function returns a problem text or nothing, and another returns the
 * value to use. They treat refused text differently: setupCodes throws a Failure, while
 * printerLineWidth still gives a width from 1 to 255.
 */
#include "print/print_settings.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

namespace tg {
namespace {

struct SetupCase {
  const char* text;
  bool accepted;
  const char* codes;  // as bytes, when accepted
  std::size_t codeCount;
};

TEST(PrintSetup, AcceptedFormsAndTheirCodes) {
  const SetupCase cases[] = {
      {"", true, "", 0},
      {"\\027\\069\\", true, "\x1b\x45", 2},
      {"\\027\\069", true, "\x1b\x45", 2},  // the last backslash may be left out
      {"\\000\\", true, "\0", 1},
      {"\\255\\", true, "\xff", 1},
      {"\\015\\", true, "\x0f", 1},
      // Refused: codes above 255, too few digits, other characters.
      {"\\256\\", false, "", 0},
      {"\\999\\", false, "", 0},
      {"\\27\\69\\", false, "", 0},
      {"027", false, "", 0},
      {"\\027 \\069\\", false, "", 0},
      {"\\02a\\", false, "", 0},
      {"\\-27\\", false, "", 0},
      {"\\\\", false, "", 0},
      {" ", false, "", 0},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto problem = setupProblem(c.text);
    EXPECT_EQ(!problem.has_value(), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(setupCodes(c.text), std::string(c.codes, c.codeCount));
    } else {
      EXPECT_FALSE(problem->empty());
      EXPECT_THROW(setupCodes(c.text), Failure);
    }
  }
}

TEST(PrintSetup, ReasonsNameTheForm) {
  // Three digits in the right form but too large get a message naming the number; a wrong form
  // gets the general rule.
  EXPECT_EQ(setupProblem("\\300\\").value(), "Setup code 300 is above 255");
  EXPECT_EQ(setupProblem("\\27\\").value(), "Setup codes are \\ddd\\ddd\\ (three digits, 000 to 255, after each \\)");
}

struct WidthCase {
  const char* text;
  bool accepted;
  // Checked for refused texts too: "8 0" and "80 cols" both give 80, "1E2" gives 100, and text
  // without a usable number gives 1.
  int printerWidth;  // the device's line length for the text
};

TEST(PrintWidth, AcceptedWidthsAndThePrinterLineLength) {
  const WidthCase cases[] = {
      {"80", true, 80},
      {"1", true, 1},
      {"255", true, 255},
      {" 132 ", true, 132},
      {"80.4", true, 80},
      {"80.5", true, 80},  // halves to the even neighbour
      {"81.5", true, 82},
      // Refused, and the device still kept within 1..255.
      {"0", false, 1},
      {"0.5", false, 1},
      {"256", false, 255},
      {"-80", false, 1},
      {"", false, 1},
      {"abc", false, 1},
      {"80 cols", false, 80},
      {"8 0", false, 80},
      {"1E2", false, 100},
      {".", false, 1},
      {"1.2.3", false, 1},
      {"1E999", false, 255},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(!lineWidthProblem(c.text).has_value(), c.accepted);
    PrintSettings settings;
    settings.printLineWidth = c.text;
    // The value is limited after conversion: "-80" gives 1, and "1E999", too large for a double,
    // gives 255.
    EXPECT_EQ(printerLineWidth(settings), c.printerWidth);
  }
  EXPECT_EQ(lineWidthProblem("300").value(), "The width must be a number from 1 to 255");
}

}  // namespace
}  // namespace tg
