// The Graph menu through the main menu: its lines and prompts, View read
// back from the framebuffer (points, symbols, styles, grids, titles, the
// note on ranges of unequal length), the refusals with their tone and row-3
// message, and what the definitions keep between commands.
#include "menus/graph_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/temp_dir.h"
#include "graph/render_graph.h"
#include "support/scenario.h"

namespace tg::testing {
namespace {

using Keys = std::vector<std::string>;

const std::string kChoiceLine = "A B C D  Titles  View  Quit";
const std::string kGraphLine = "X Y  Line  Symbols  Both  Grid  View  Reset  Quit";
const std::string kMainLine = "Worksheet  Range  File  Move  Copy  Print  Graph  Data  Help  Quit";

Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A range prompt's answer: the offered cursor cell (A0) erased first.
Keys answer(const std::string& cells) { return {"Backspace", "Backspace", cells, "Enter"}; }
// The X and Y cells of the graph whose level is open.
Keys ranges(const std::string& x, const std::string& y) { return Keys{"X"} + answer(x) + Keys{"Y"} + answer(y); }
// Graph `letter` over the fixture's data, from the sheet.
Keys define(const std::string& letter) { return Keys{"/", "G", letter} + ranges("A1..A4", "B1..B4"); }

// The fixture's points on the axes 0..50 by 5 that their data give; the
// fourth, (629, 0), lies under the scale note's text.
constexpr PixelPoint kPoints[] = {{64, 167}, {290, 100}, {403, 100}};
// On the level line from the second point to the third.
constexpr PixelPoint kOnLine{346, 100};
// On graph A's rectangle at the second point (its top edge), not on any line.
constexpr PixelPoint kOnRectangle{290, 98};
// On graph B's triangle at the second point (the left end of its base).
constexpr PixelPoint kOnTriangle{284, 103};

// X in A1..A4, Y in B1..B4, C1 a number beyond single precision; the
// keys after.
void load(Scenario& run, const Keys& keys) {
  const char* x[] = {"0", "20", "30", "50"};
  const char* y[] = {"0", "20", "20", "50"};
  for (int i = 0; i < 4; ++i) {
    run.sheet().text(i + 1, 0) = padCellText(x[i]);
    run.sheet().text(i + 1, 1) = padCellText(y[i]);
  }
  run.sheet().text(1, 2) = padCellText("1E39");
  redrawScreen(run.program.ui);
  for (const std::string& key : keys) run.keys({key});
}

const GraphicsScreen& chartOf(const Scenario& run) { return *run.platform.lastGraphics(); }
bool on(const Scenario& run, PixelPoint p) { return chartOf(run).pixel(p.x, p.y); }
// `length` cells of the chart's text row; "~" where nothing was printed.
std::string chartText(const Scenario& run, int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length; ++c) text += static_cast<char>(chartOf(run).textAt(row, c).value_or('~'));
  return text;
}

std::string named(const Keys& keys) {
  std::string name;
  for (const std::string& key : keys) name += key + " ";
  return name;
}

class GraphMenuTest : public ::testing::Test {
 protected:
  const GraphDefinition& graph(int g) const { return s.program.graphs.graphs[static_cast<std::size_t>(g)]; }
  Scenario s;
};

TEST_F(GraphMenuTest, LevelsPromptsAndTheWayBack) {
  const struct {
    Keys keys;
    int row;
    std::string starts;
  } cases[] = {
      {{"/", "G"}, 1, kChoiceLine},
      {{"/", "g", "Z"}, 1, kChoiceLine},
      {{"/", "G", "a"}, 1, kGraphLine},
      {{"/", "G", "A", "X"}, 2, "[ Graph A ], X cells x1..xN A0"},
      {{"/", "G", "C", "Y"}, 2, "[ Graph C], Y cells y1..yN A0"},
      {{"/", "G", "A", "G"}, 1, "None  Xgrid  Ygrid  Both"},
      {{"/", "G", "A", "G", "F1", "Esc"}, 1, "None  Xgrid  Ygrid  Both"},
      {{"/", "G", "T"}, 2, "X axis title "},
      {{"/", "G", "T"}, 3, "LABEL"},
      {{"/", "G", "T", "Enter"}, 2, "Y axis title "},
      // Back one level each.
      {{"/", "G", "A", "X", "Esc"}, 1, kGraphLine},
      {{"/", "G", "A", "G", "Esc"}, 1, kGraphLine},
      {{"/", "G", "A", "Esc"}, 1, kChoiceLine},
      {{"/", "G", "A", "Q"}, 1, kChoiceLine},
      {{"/", "G", "T", "Esc"}, 1, kChoiceLine},
      {{"/", "G", "T", "Enter", "Enter"}, 1, kChoiceLine},
      {{"/", "G", "Esc"}, 1, kMainLine},
      {{"/", "G", "Q"}, 1, ">A0 : "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(named(c.keys));
    Scenario run;
    load(run, c.keys);
    run.run();
    EXPECT_EQ(run.row(c.row).substr(0, c.starts.size()), c.starts);
  }
}

TEST_F(GraphMenuTest, ViewDrawsTheGraphWithTheTitlesAndComesBackToTheSameLevel) {
  const std::string longY = "Steam flow in pounds per hour!";  // 30 characters
  load(s, Keys{"/", "G", "T", "Pressure", "Enter", longY, "Enter", "A"} + ranges("A1..A4", "B1..B4") +
              Keys{"V", "x"});
  const std::string row4 = s.row(4);
  s.run();
  ASSERT_TRUE(s.platform.lastGraphics());
  for (PixelPoint p : kPoints) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_TRUE(on(s, p));
  }
  EXPECT_TRUE(on(s, kOnLine));
  EXPECT_TRUE(on(s, kOnRectangle));
  EXPECT_EQ(chartText(s, 23, 6, 12), " 0.00~~ 0.50");
  EXPECT_EQ(chartText(s, 1, 60, 20), "X-scale Times 10E  1");
  // The X title centred on row 25, the Y title's first 22 characters down
  // column 1.
  EXPECT_EQ(chartText(s, 25, 41, 8), "Pressure");
  std::string yShown;
  for (int row = 1; row <= 23; ++row) yShown += chartText(s, row, 1, 1);
  EXPECT_EQ(yShown, longY.substr(0, 22) + "~");
  // The key ended the view: the sheet's window, then the graph level again.
  EXPECT_FALSE(s.platform.graphicsShown());
  EXPECT_EQ(s.row(4), row4);
  EXPECT_EQ(s.row(1).substr(0, kGraphLine.size()), kGraphLine);
  EXPECT_EQ(s.program.graphs.xAxisTitle, "Pressure");
}

TEST_F(GraphMenuTest, LineSymbolsAndBothSetTheStyle) {
  const struct {
    Keys keys;
    bool line, symbol;
  } cases[] = {
      {{}, true, true},
      {{"L"}, true, false},
      {{"S"}, false, true},
      {{"S", "B"}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(named(c.keys));
    Scenario run;
    load(run, define("A") + c.keys + Keys{"V"});
    run.run();
    ASSERT_TRUE(run.platform.lastGraphics());
    EXPECT_EQ(on(run, kOnLine), c.line);
    EXPECT_EQ(on(run, kOnRectangle), c.symbol);
  }
}

TEST_F(GraphMenuTest, OnlyTheDefinedGraphIsDrawnInItsOwnLook) {
  const struct {
    const char* letter;
    bool rectangle, triangle;
  } cases[] = {
      {"A", true, false},
      {"B", false, true},  // nothing of the empty graph A
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letter);
    Scenario run;
    load(run, define(c.letter) + Keys{"V"});
    run.run();
    ASSERT_TRUE(run.platform.lastGraphics());
    EXPECT_EQ(on(run, kOnRectangle), c.rectangle);
    EXPECT_EQ(on(run, kOnTriangle), c.triangle);
  }
}

// The chart of unequal ranges is the renderer's chart of the pairs both
// hold, whatever an earlier view drew, with the note on row 24.
TEST_F(GraphMenuTest, UnequalRangesDrawThePairsBothHoldAndSaySo) {
  const struct {
    const char* name;
    Keys keys;
  } cases[] = {
      {"Y shorter", ranges("A1..A4", "B1..B3")},
      {"X shorter", ranges("A1..A3", "B1..B4")},
  };
  SeriesTable pairs;
  const float x[] = {0, 20, 30}, y[] = {0, 20, 20};
  pairs.seriesX[0][0] = 3;
  for (std::size_t i = 0; i < 3; ++i) {
    pairs.seriesX[i + 1][0] = x[i];
    pairs.seriesY[i + 1][0] = y[i];
  }
  GraphicsScreen expected;
  ASSERT_TRUE(renderGraph("", "", pairs, 1, 0, expected).drawn());
  const std::string note = "Pairs drawn (X, Y unequal): A 3";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario run;
    load(run, define("A") + Keys{"V", "x"} + c.keys + Keys{"V"});
    run.run();
    ASSERT_TRUE(run.platform.lastGraphics());
    EXPECT_TRUE(chartOf(run).pixels() == expected.pixels());
    EXPECT_EQ(chartText(run, 24, 10, static_cast<int>(note.size()) + 1), note + "~");
    EXPECT_EQ(chartText(run, 1, 10, 20), std::string(20, '~'));
  }
}

// The note blanks no pixel of the plot: a line that runs through the top
// text row, where the note once stood, keeps every pixel there.
TEST_F(GraphMenuTest, TheNoteOnUnequalRangesCoversNothingOfThePlot) {
  const char* x[] = {"0", "10", "5"};
  const char* y[] = {"20", "0"};
  for (int i = 0; i < 3; ++i) s.sheet().text(i + 1, 0) = padCellText(x[i]);
  for (int i = 0; i < 2; ++i) s.sheet().text(i + 1, 1) = padCellText(y[i]);
  redrawScreen(s.program.ui);
  for (const std::string& key : Keys{"/", "G", "A"} + ranges("A1..A3", "B1..B2") + Keys{"V"}) s.keys({key});
  s.run();
  ASSERT_TRUE(s.platform.lastGraphics());

  SeriesTable pairs;
  pairs.seriesX[0][0] = 2;
  pairs.seriesX[1][0] = 0;
  pairs.seriesY[1][0] = 20;
  pairs.seriesX[2][0] = 10;
  pairs.seriesY[2][0] = 0;
  GraphicsScreen expected;
  ASSERT_TRUE(renderGraph("", "", pairs, 1, 0, expected).drawn());
  EXPECT_TRUE(chartOf(s).pixels() == expected.pixels());
  // The line from (64, 0) down to (629, 167) crosses the cell of row 1,
  // column 10 (pixels 72..79, 0..7).
  bool crossed = false;
  for (int px = 72; px < 80; ++px)
    for (int py = 0; py < 8; ++py) crossed = crossed || chartOf(s).pixel(px, py);
  EXPECT_TRUE(crossed);
  EXPECT_EQ(chartText(s, 24, 10, 31), "Pairs drawn (X, Y unequal): A 2");
}

TEST_F(GraphMenuTest, RefusalsSoundTheToneNameTheReasonOnRow3AndEndAtTheSheet) {
  const struct {
    const char* name;
    Keys keys;  // after / G
    std::string message;
  } cases[] = {
      {"no graph", {"V"}, " No graph is defined (none has Y cells): nothing drawn "},
      {"X cells only", Keys{"A", "X"} + answer("A1..A4") + Keys{"V"},
       " No graph is defined (none has Y cells): nothing drawn "},
      {"Y cells only", Keys{"A", "Y"} + answer("B1..B4") + Keys{"V"}, " Graph A has no X cells: nothing drawn "},
      {"one X cell", Keys{"A", "X"} + answer("A1"),
       " X cells refused (one cell, and a graph needs two or more); graph A unchanged "},
      {"one Y cell", Keys{"D", "Y"} + answer("B1"),
       " Y cells refused (one cell, and a graph needs two or more); graph D unchanged "},
      {"76 X cells", Keys{"A", "X"} + answer("A0..A75"), " X cells refused (more than 75 cells); graph A unchanged "},
      {"Y off the sheet", Keys{"A", "Y"} + answer("B1..B80"),
       " Y cells refused (not a range of cells on the sheet); graph A unchanged "},
      {"X not a range", Keys{"A", "X"} + answer("12"),
       " X cells refused (not a range of cells on the sheet); graph A unchanged "},
      {"X in column Z", Keys{"A", "X"} + answer("Z1..Z4"),
       " X cells refused (not a range of cells on the sheet); graph A unchanged "},
      {"all X equal", Keys{"A"} + ranges("A10..A13", "B1..B4") + Keys{"V"}, " All X values are equal: nothing drawn "},
      {"all Y equal", Keys{"A"} + ranges("A1..A4", "D1..D4") + Keys{"V"}, " All Y values are equal: nothing drawn "},
      {"a value too large", Keys{"A"} + ranges("A1..A2", "C1..C2") + Keys{"V"},
       " Values out of range for a graph: nothing drawn "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario refused;
    load(refused, Keys{"/", "G"} + c.keys);
    refused.run();
    EXPECT_FALSE(refused.platform.lastGraphics());
    EXPECT_EQ(refused.row(3).substr(0, c.message.size()), c.message);
    EXPECT_EQ(refused.foreground(3, 2), 14);
    ASSERT_FALSE(refused.platform.tones().empty());
    EXPECT_EQ(refused.platform.tones().back(), (std::pair<int, int>{200, 2}));

    // A key, and the sheet is back whole.
    Scenario after;
    load(after, Keys{"/", "G"} + c.keys + Keys{"x"});
    after.run();
    EXPECT_FALSE(after.platform.lastGraphics());
    EXPECT_EQ(after.row(1).substr(0, 6), ">A0 : ");
    EXPECT_EQ(after.row(3).find("refused"), std::string::npos);
    EXPECT_EQ(after.row(3).find("nothing drawn"), std::string::npos);
    Scenario untouched;
    load(untouched, {});
    for (int row = 4; row <= 25; ++row) EXPECT_EQ(after.row(row), untouched.row(row)) << "row " << row;
  }
}

TEST_F(GraphMenuTest, ARefusedAnswerKeepsTheCellsTheGraphHad) {
  load(s, define("A") + Keys{"X"} + answer("A1") + Keys{"x", "/", "G", "A", "Y"} + answer("B5..B90") + Keys{"x"});
  s.run();
  const GraphRange x{{1, 0}, {4, 0}}, y{{1, 1}, {4, 1}};
  EXPECT_EQ(graph(0).x, x);
  EXPECT_EQ(graph(0).y, y);
}

TEST_F(GraphMenuTest, ResetTakesTheRangesAndTheGridButKeepsTheStyle) {
  load(s, define("A") + Keys{"S", "G", "B", "R"});
  s.run();
  EXPECT_FALSE(graph(0).x);
  EXPECT_FALSE(graph(0).defined());
  EXPECT_EQ(graph(0).gridMode, kGridNone);
  EXPECT_EQ(graph(0).plotStyle, kStyleSymbols);
}

TEST_F(GraphMenuTest, AfterViewTheLevelStillWorksOnTheGraphChosen) {
  load(s, define("C") + Keys{"V", "x", "X"});
  s.run();
  EXPECT_EQ(s.row(2).substr(0, 21), "[ Graph C ], X cells ");
  EXPECT_EQ(s.program.graphs.currentGraph, 2);
}

TEST_F(GraphMenuTest, TheGridMenuSetsTheCurrentGraphsGrid) {
  // Pixels on the grid lines through the X tick at 5 and the Y tick at 25,
  // away from the data.
  constexpr PixelPoint kOnXGrid{120, 15}, kOnYGrid{200, 84};
  const struct {
    Keys keys;
    int gridMode;
    bool xGrid, yGrid;
  } cases[] = {
      {{"G", "N"}, kGridNone, false, false},
      {{"G", "X"}, kGridX, true, false},
      {{"G", "y"}, kGridY, false, true},
      {{"G", "B"}, kGridBoth, true, true},
      {{"G", "Z"}, kGridOtherKey, false, false},
      {{"G", "Enter"}, kGridOtherKey, false, false},
      {{"G", "B", "G", "Esc"}, kGridBoth, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(named(c.keys));
    Scenario run;
    load(run, define("A") + c.keys + Keys{"V"});
    run.run();
    EXPECT_EQ(run.program.graphs.graphs[0].gridMode, c.gridMode);
    ASSERT_TRUE(run.platform.lastGraphics());
    EXPECT_EQ(on(run, kOnXGrid), c.xGrid);
    EXPECT_EQ(on(run, kOnYGrid), c.yGrid);
  }
}

TEST_F(GraphMenuTest, EscAtATitleKeepsItAndSkipsTheRest) {
  const struct {
    Keys keys;
    std::string x, y;
  } cases[] = {
      {{"T", "Esc"}, "", ""},
      {{"T", "Flow", "Enter", "Esc"}, "Flow", ""},
      {{"T", "Flow", "Enter", "psia", "Enter"}, "Flow", "psia"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(named(c.keys));
    Scenario run;
    load(run, Keys{"/", "G"} + c.keys);
    run.run();
    EXPECT_EQ(run.program.graphs.xAxisTitle, c.x);
    EXPECT_EQ(run.program.graphs.yAxisTitle, c.y);
  }
}

TEST_F(GraphMenuTest, DefinitionsOutliveWorksheetClear) {
  load(s, define("B") + Keys{"L", "Esc", "Esc", "W", "C", "Y"});
  s.run();
  EXPECT_TRUE(graph(1).defined());
  EXPECT_EQ(graph(1).plotStyle, kStyleLine);
  EXPECT_EQ(s.sheet().text(1, 0), kBlankCellText);
}

TEST_F(GraphMenuTest, PKeepsTheChartAsAPicture) {
  TempDir dir;
  CurrentDirectoryGuard cwd;
  std::filesystem::current_path(dir.path());
  load(s, define("A") + Keys{"V", "P", "x"});
  s.run();
  EXPECT_TRUE(dir.exists("GRAPH1.PNG"));
  EXPECT_EQ(chartText(s, 24, 9, 20), " Kept as GRAPH1.PNG ");
  EXPECT_EQ(s.row(1).substr(0, kGraphLine.size()), kGraphLine);
}

}  // namespace
}  // namespace tg::testing
