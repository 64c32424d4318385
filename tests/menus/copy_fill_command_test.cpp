// Copy and Duplicate to a range typed at " TO ", as the user meets them: the
// copies made, the message that says how many until a key, and the
// refusals on row 3 that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/native_file.h"
#include "support/scenario.h"

namespace tg::testing {
namespace {

// B0 holds the rate 2, B5..B9 the loads 10..50, A5 +B5*$B$0, C5 +A5+B5;
// the cursor on A5.
struct LoadSheet {
  LoadSheet() {
    Sheet& sheet = s.sheet();
    sheet.text(0, 1) = padCellText("2");
    for (int row = 5; row <= 9; ++row) sheet.text(row, 1) = padCellText(std::to_string((row - 4) * 10));
    sheet.formula(5, 0) = "+B5*$B$0";
    sheet.text(5, 0) = padCellText("20");
    sheet.formula(5, 2) = "+A5+B5";
    sheet.text(5, 2) = padCellText("30");
    s.view().cursorRow = 5;
    redrawScreen(s.program.ui);
  }
  // The command's menu keys, then each answer after the offered name.
  void run(std::vector<std::string_view> menuKeys, const std::string& from, const std::string& to) {
    for (std::string_view key : menuKeys) s.keys({key});
    s.keys({"Backspace", "Backspace"}).type(from).keys({"Enter"}).type(to).keys({"Enter"});
  }
  std::string saved() { return formatNativeWorksheet(s.sheet(), s.view()); }

  Scenario s;
};

std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST(CopyFillCommand, CopyFillsTheRangeAndSaysHowManyCopies) {
  LoadSheet shown;
  shown.run({"/", "C"}, "A5", "a6..a9");
  shown.s.run();  // ends in the wait for a key
  EXPECT_EQ(shown.s.row(3), padded("COPY made 4 copies."));
  EXPECT_EQ(shown.s.sheet().formula(9, 0), "+B9*$B$0");

  LoadSheet done;
  done.run({"/", "C"}, "A5", "a6..a9");
  done.s.keys({"x", "F9"});
  done.s.run();
  EXPECT_EQ(done.s.row(1).substr(0, 6), ">A5 : ") << "back on the sheet, the key read by the message";
  for (int row = 6; row <= 9; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(done.s.sheet().formula(row, 0), "+B" + std::to_string(row) + "*$B$0");
    EXPECT_EQ(done.s.sheet().text(row, 0), padCellText(std::to_string((row - 4) * 20)));
  }
}

// While the message waits for its key the sheet already shows the copies it
// counts: the copied cells' texts, here the 20.00 of A5 in A6..A9.
TEST(CopyFillCommand, TheCopiesShowWhileTheMessageWaits) {
  LoadSheet shown;
  shown.run({"/", "C"}, "A5", "a6..a9");
  shown.s.run();
  ASSERT_EQ(shown.s.row(3), padded("COPY made 4 copies."));
  for (int row = 6; row <= 9; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(shown.s.text(row + 5, 3, 11), "     20.00 ");
  }

  LoadSheet done;
  done.run({"/", "C"}, "A5", "a6..a9");
  done.s.keys({"x"});
  done.s.run();
  EXPECT_EQ(done.s.text(3, 1, 20), std::string(20, ' ')) << "the message goes with its key";
  EXPECT_EQ(done.s.text(11, 3, 11), "     20.00 ");
}

TEST(CopyFillCommand, DuplicateFillsToo) {
  LoadSheet t;
  t.run({"/", "W", "D"}, "A5", "c5..d6");
  t.s.run();
  EXPECT_EQ(t.s.row(3), padded("Duplicate made 4 copies."));
  EXPECT_EQ(t.s.sheet().formula(6, 3), "+B5*$B$0");
}

TEST(CopyFillCommand, OneCellTypedMakesOneCopyWithoutAMessage) {
  LoadSheet t;
  t.run({"/", "C"}, "A5", "a7");
  t.s.run();
  EXPECT_EQ(t.s.row(1).substr(0, 6), ">A5 : ");
  EXPECT_EQ(t.s.sheet().formula(7, 0), "+B7*$B$0");
  EXPECT_TRUE(t.s.sheet().formula(6, 0).empty());
}

TEST(CopyFillCommand, RefusalsChangeNothing) {
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"A5..A7", "C0..C1", "COPY would fit no whole copy in C0..C1: nothing was copied."},
      {"A5..A7", "C74..E74", "COPY would reach row 76: nothing was copied."},
      {"C5", "A1..B1", "COPY would shift reference A5 in C5 left of column A: nothing was copied."},
      {"A5", "A70..A80", "COPY needs a destination within A0..Y75: nothing was copied."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    LoadSheet t;
    const std::string before = t.saved();
    t.run({"/", "C"}, c.from, c.to);
    t.s.run();
    EXPECT_EQ(t.s.row(3), padded(c.message));
    EXPECT_EQ(t.saved(), before);
  }
}

}  // namespace
}  // namespace tg::testing
