#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include <set>

namespace tg {
namespace {

TEST(TerminalColours, AttributesInAnsiTerms) {
  struct Case {
    std::uint8_t attr;
    int colours;
    int foreground, background;
    bool bold, blink;
  };
  const Case cases[] = {
      // on a terminal with 16 colours
      {0x07, 16, 7, 0, false, false},   // white on black
      {0x1F, 16, 15, 4, false, false},  // bright white on blue: the headers
      {0x30, 16, 0, 6, false, false},   // black on cyan: the cursor cell
      {0x4E, 16, 11, 1, false, false},  // yellow on red: the exit question
      {0x06, 16, 3, 0, false, false},   // brown is ANSI's dark yellow
      {0x09, 16, 12, 0, false, false},  // light blue
      {0x0C, 16, 9, 0, false, false},   // light red
      {0x8F, 16, 15, 0, false, true},   // blinking white, as at "Press any key"
      {0xCE, 16, 11, 1, false, true},   // blinking yellow on red: " WAIT "
      // on a terminal with 8: bright by bold
      {0x1F, 8, 7, 4, true, false},
      {0x4E, 8, 3, 1, true, false},
      {0x08, 8, 0, 0, true, false},  // grey
      {0x07, 8, 7, 0, false, false},
      {0x8F, 8, 7, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "attr " << int(c.attr) << " with " << c.colours << " colours");
    TerminalColour got = terminalColour(c.attr, c.colours);
    EXPECT_EQ(got.foreground, c.foreground);
    EXPECT_EQ(got.background, c.background);
    EXPECT_EQ(got.bold, c.bold);
    EXPECT_EQ(got.blink, c.blink);
  }
}

// Each combination of colours has a pair of its own within the pairs the
// terminal offers; white on black is pair 0, which curses returns to.
TEST(TerminalColours, EveryCombinationHasItsOwnPair) {
  for (int colours : {8, 16}) {
    SCOPED_TRACE(colours);
    std::set<int> pairs;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < colours; ++foreground) {
        int pair = terminalColour(static_cast<std::uint8_t>(background << 4 | foreground), colours).pair;
        EXPECT_GE(pair, 0);
        EXPECT_LT(pair, 8 * colours);
        pairs.insert(pair);
      }
    }
    EXPECT_EQ(pairs.size(), static_cast<std::size_t>(8 * colours));
    EXPECT_EQ(terminalColour(0x07, colours).pair, 0);
    EXPECT_EQ(terminalColour(0x87, colours).pair, 0) << "blink is an attribute, not a colour";
  }
  EXPECT_EQ(terminalColour(0x0F, 8).pair, terminalColour(0x07, 8).pair) << "bright is bold on 8 colours";
}

}  // namespace
}  // namespace tg
