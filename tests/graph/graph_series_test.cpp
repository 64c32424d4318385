// Reading the graphs' values from the sheet: the order of a range's cells
// in either direction, how cell texts read as numbers, the ranges a graph
// cannot take, and the series table of the defined graphs, each in the slot
// of its own letter with only the pairs both of its ranges hold.
#include "graph/graph_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tg {
namespace {

GraphRange range(int firstRow, int firstCol, int lastRow, int lastCol) {
  return {{firstRow, firstCol}, {lastRow, lastCol}};
}

class GraphSeriesTest : public ::testing::Test {
 protected:
  void put(int row, int col, const std::string& text) { sheet.text(row, col) = padCellText(text); }
  // The X and Y values of a slot's points, as the renderer reads them.
  std::vector<float> xs(const GraphSeries& s, int slot) const { return column(s.table.seriesX, s, slot); }
  std::vector<float> ys(const GraphSeries& s, int slot) const { return column(s.table.seriesY, s, slot); }

  Sheet sheet;
  GraphState graphs;

 private:
  static std::vector<float> column(const decltype(SeriesTable::seriesX)& table, const GraphSeries& s, int slot) {
    const auto col = static_cast<std::size_t>(slot);
    std::vector<float> values;
    for (int i = 1; i <= static_cast<int>(s.table.seriesX[0][col]); ++i)
      values.push_back(table[static_cast<std::size_t>(i)][col]);
    return values;
  }
};

TEST_F(GraphSeriesTest, ARangeIsReadColumnByColumnInTheDirectionOfEachCorner) {
  // B2 1, B3 2, C2 3, C3 4.
  put(2, 1, "1");
  put(3, 1, "2");
  put(2, 2, "3");
  put(3, 2, "4");
  const struct {
    const char* name;
    GraphRange cells;
    std::vector<float> values;
  } cases[] = {
      {"B2..C3", range(2, 1, 3, 2), {1, 2, 3, 4}},
      {"C3..B2", range(3, 2, 2, 1), {4, 3, 2, 1}},
      {"B3..C2", range(3, 1, 2, 2), {2, 1, 4, 3}},
      {"C2..B3", range(2, 2, 3, 1), {3, 4, 1, 2}},
      {"B3..B2", range(3, 1, 2, 1), {2, 1}},
      {"B2..C2", range(2, 1, 2, 2), {1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rangeValues(sheet, c.cells), c.values);
  }
}

TEST_F(GraphSeriesTest, CellTextsReadAsTheirLeadingNumberInSinglePrecision) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"1234.5", 1234.5f},     // shown as 1,234.50 in format 1
      {"1,234.50", 1},         // the comma ends the number
      {"Steam", 0},            // a label
      {"", 0},                 // an empty cell
      {"2.5E3", 2500},
      {"0.1", 0.1f},           // rounded to single precision
      {"1E39", inf},           // beyond single precision: refused by the renderer
      {"-1E39", -inf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    put(0, 0, c.text);
    EXPECT_EQ(rangeValues(sheet, range(0, 0, 1, 0)).front(), c.value);
  }
}

TEST_F(GraphSeriesTest, RangesAGraphCannotTake) {
  const struct {
    const char* name;
    GraphRange cells;
    std::optional<SeriesProblem> problem;
  } cases[] = {
      {"A0..A1", range(0, 0, 1, 0), std::nullopt},
      {"A0..A74, 75 cells", range(0, 0, 74, 0), std::nullopt},
      {"A0..C24, 75 cells", range(0, 0, 24, 2), std::nullopt},
      {"Y75..A75, 25 cells", range(75, 24, 75, 0), std::nullopt},
      {"B7", range(7, 1, 7, 1), SeriesProblem::RangeOfOneCell},
      {"A0..A75, 76 cells", range(0, 0, 75, 0), SeriesProblem::RangeTooLong},
      {"A75..A0, 76 cells", range(75, 0, 0, 0), SeriesProblem::RangeTooLong},
      {"A0..Y75", range(0, 0, 75, 24), SeriesProblem::RangeTooLong},
      {"row 76", range(0, 0, 76, 0), SeriesProblem::RangeOffSheet},
      {"column Z", range(0, 25, 1, 25), SeriesProblem::RangeOffSheet},
      {"no first corner", range(-10, -10, 3, 0), SeriesProblem::RangeOffSheet},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rangeProblem(c.cells), c.problem);
  }
}

TEST_F(GraphSeriesTest, EachDefinedGraphTakesTheSlotOfItsLetterWithItsStyle) {
  for (int r = 0; r < 3; ++r) {
    put(r, 0, std::to_string(r));
    put(r, 1, std::to_string(10 * r));
  }
  // Only B and D: A and C stay empty, so B is drawn with B's look.
  graphs.graphs[1] = {range(0, 0, 2, 0), range(0, 1, 2, 1), kStyleSymbols, kGridNone};
  graphs.graphs[3] = {range(2, 0, 0, 0), range(2, 1, 0, 1), kStyleLine, kGridNone};
  // X cells without Y cells define no graph.
  graphs.graphs[2].x = range(0, 0, 2, 0);
  const GraphSeries s = collectGraphs(sheet, graphs);
  ASSERT_FALSE(s.problem);
  EXPECT_EQ(s.seriesCount, 4);
  for (int empty : {0, 2}) {
    SCOPED_TRACE(empty);
    EXPECT_EQ(s.table.seriesX[0][static_cast<std::size_t>(empty)], 0);
  }
  EXPECT_EQ(xs(s, 1), (std::vector<float>{0, 1, 2}));
  EXPECT_EQ(ys(s, 1), (std::vector<float>{0, 10, 20}));
  EXPECT_EQ(s.table.seriesY[0][1], kStyleSymbols);
  EXPECT_EQ(xs(s, 3), (std::vector<float>{2, 1, 0}));
  EXPECT_EQ(s.table.seriesY[0][3], kStyleLine);
}

TEST_F(GraphSeriesTest, YValuesInColumnADefineAGraph) {
  graphs.graphs[0] = {range(0, 1, 3, 1), range(0, 0, 3, 0), kStyleBoth, kGridNone};
  const GraphSeries s = collectGraphs(sheet, graphs);
  ASSERT_FALSE(s.problem);
  EXPECT_EQ(s.seriesCount, 1);
  EXPECT_EQ(s.table.seriesX[0][0], 4);
}

TEST_F(GraphSeriesTest, RangesOfUnequalLengthGiveThePairsBothHold) {
  for (int r = 0; r < 5; ++r) {
    put(r, 0, std::to_string(r + 1));
    put(r, 1, std::to_string(-r - 1));
  }
  graphs.graphs[0].x = range(0, 0, 4, 0);  // 5 cells
  graphs.graphs[0].y = range(0, 1, 2, 1);  // 3 cells
  graphs.graphs[1].x = range(0, 0, 1, 0);  // 2 cells
  graphs.graphs[1].y = range(0, 1, 4, 1);  // 5 cells
  const GraphSeries s = collectGraphs(sheet, graphs);
  ASSERT_FALSE(s.problem);
  EXPECT_EQ(xs(s, 0), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(ys(s, 0), (std::vector<float>{-1, -2, -3}));
  EXPECT_EQ(xs(s, 1), (std::vector<float>{1, 2}));
  EXPECT_EQ(ys(s, 1), (std::vector<float>{-1, -2}));
  // Nothing of the longer range lies beyond the points.
  EXPECT_EQ(s.table.seriesX[4][0], 0);
  EXPECT_EQ(s.table.seriesY[3][1], 0);
  EXPECT_EQ(s.xCells, (std::array<int, kGraphCount>{5, 2, 0, 0}));
  EXPECT_EQ(s.yCells, (std::array<int, kGraphCount>{3, 5, 0, 0}));
}

TEST_F(GraphSeriesTest, NothingToDrawNamesTheGraphAndTheRange) {
  const GraphRange good = range(0, 0, 3, 0);
  const struct {
    const char* name;
    GraphDefinition c;  // graph C's definition; A, B and D stay undefined
    SeriesProblem problem;
    char axis;
  } cases[] = {
      {"X cells only", {good, std::nullopt, kStyleBoth, kGridNone}, SeriesProblem::NoGraphDefined, 'X'},
      {"Y cells only", {std::nullopt, good, kStyleBoth, kGridNone}, SeriesProblem::NoXCells, 'X'},
      {"X off the sheet", {range(0, 0, 80, 0), good, kStyleBoth, kGridNone}, SeriesProblem::RangeOffSheet, 'X'},
      {"Y of 76 cells", {good, range(0, 0, 75, 0), kStyleBoth, kGridNone}, SeriesProblem::RangeTooLong, 'Y'},
      {"Y of one cell", {good, range(4, 4, 4, 4), kStyleBoth, kGridNone}, SeriesProblem::RangeOfOneCell, 'Y'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    graphs.graphs[2] = c.c;
    const GraphSeries s = collectGraphs(sheet, graphs);
    ASSERT_TRUE(s.problem);
    EXPECT_EQ(*s.problem, c.problem);
    if (c.problem == SeriesProblem::NoGraphDefined) continue;
    EXPECT_EQ(s.problemGraph, 2);
    if (c.problem != SeriesProblem::NoXCells) {
      EXPECT_EQ(s.problemAxis, c.axis);
    }
  }
}

}  // namespace
}  // namespace tg
