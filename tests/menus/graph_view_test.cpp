// The chart view: any key ends it; P keeps the chart as the report picture,
// the next free GRAPHn.PNG and GRAPHn.SVG in the current directory, and
// says so on the chart; M draws the h-s chart behind the series and takes
// it away again.
#include "menus/graph_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/temp_dir.h"
#include "graph/render_graph.h"
#include "graph/report_chart.h"
#include "support/scenario.h"
#include "support/unprivileged.h"

namespace tg::testing {
namespace {

// An expansion line from 2400 psia and 1000 F to 600 psia, entropies
// against enthalpies, under the X title given.
ChartPictures expansionLine(std::string_view xTitle) {
  SeriesTable table;
  const float s[] = {1.53257f, 1.5567f}, h[] = {1460.627f, 1316.766f};
  putSeries(table, 0, s, h, kStyleBoth);
  const ChartView view = describeChartView(xTitle, "Enthalpy", table, 1, kGridNone);
  ChartPictures pictures;
  pictures.screen = view.drawing;
  pictures.report = reportDrawing(view.drawing, "HP expansion", {"A: HP"});
  pictures.mollier = xTitle.starts_with("h-s");
  return pictures;
}

class GraphView : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::current_path(dir.path()); }
  // `length` cells of a row of the chart's text layer from `col`.
  std::string chartText(int row, int col, int length) const {
    std::string text;
    for (int c = col; c < col + length; ++c)
      text.push_back(static_cast<char>(s.platform.lastGraphics()->textAt(row, c).value_or('?')));
    return text;
  }
  // Row 24 of the chart's text layer from column 9.
  std::string note() const { return chartText(24, 9, 20); }

  TempDir dir;
  CurrentDirectoryGuard cwd;
  Scenario s;
  ChartPictures chart = expansionLine("Entropy");
};

TEST_F(GraphView, AnyOtherKeyEndsTheViewAndKeepsNothing) {
  s.keys({"x"});
  viewChart(s.program.ui, chart, *s.program.fileService, s.program.files);
  ASSERT_TRUE(s.platform.lastGraphics());
  EXPECT_TRUE(s.platform.lastGraphics()->pixel(64, 167));
  EXPECT_TRUE(dir.names().empty());
}

TEST_F(GraphView, PKeepsTheChartUnderTheNextFreeNameAndShowsIt) {
  dir.write("GRAPH1.PNG", "someone's picture");
  s.keys({"p", "P", "Esc"});
  viewChart(s.program.ui, chart, *s.program.fileService, s.program.files);
  EXPECT_EQ(dir.read("GRAPH1.PNG"), "someone's picture");
  EXPECT_TRUE(dir.exists("GRAPH2.PNG"));
  EXPECT_TRUE(dir.exists("GRAPH3.PNG"));
  EXPECT_EQ(note(), " Kept as GRAPH3.PNG ");
  EXPECT_EQ(dir.read("GRAPH2.PNG").substr(1, 3), "PNG");
  // The SVG beside it, under the same number.
  EXPECT_EQ(chartText(24, 9, 35), " Kept as GRAPH3.PNG and GRAPH3.SVG ");
  EXPECT_NE(dir.read("GRAPH2.SVG").find("<svg"), std::string::npos);
  EXPECT_NE(dir.read("GRAPH3.SVG").find(">HP expansion</text>"), std::string::npos);
}

// The note on unequal ranges stands on row 24 from column 10, where no
// plot is; P's note takes its place, followed by it where both fit on the
// row.
TEST_F(GraphView, TheNoteOnUnequalRangesAndThePicturesNoteShareRow24) {
  const std::string shortNote = "Pairs drawn (X, Y unequal): A 5";
  const std::string longNote = "Pairs drawn (X, Y unequal): A 75, B 75, C 75, D 75";
  const std::string kept = " Kept as GRAPH1.PNG and GRAPH1.SVG ";
  const struct {
    const char* what;
    std::string note;
    std::vector<std::string> keys;
    std::string row24;  // from column 9 to 80, "?" where nothing stands
  } cases[] = {
      {"alone", shortNote, {"x"}, " " + shortNote},
      {"after P's note", shortNote, {"p", "x"}, kept + shortNote},
      {"too long to follow P's note", longNote, {"p", "x"}, kept},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& name : dir.names()) std::filesystem::remove(dir / name);
    chart.unequalRanges = c.note;
    for (const std::string& key : c.keys) s.keys({key});
    viewChart(s.program.ui, chart, *s.program.fileService, s.program.files);
    std::string expected = c.row24;
    expected.resize(72, '?');
    EXPECT_EQ(chartText(24, 9, 72), expected);
    EXPECT_EQ(chartText(1, 10, 31), std::string(31, '?'));
  }
}

// Root writes into a read-only directory: run as root, the chart is viewed
// as an ordinary user.
TEST_F(GraphView, APictureThatCannotBeKeptSaysWhy) {
  using std::filesystem::perms;
  std::filesystem::permissions(dir.path(), perms::owner_read | perms::owner_exec | perms::others_read |
                                               perms::others_exec);
  s.keys({"p", "Esc"});
  const auto view = [&] {
    viewChart(s.program.ui, chart, *s.program.fileService, s.program.files);
    return chartText(24, 9, 43) == " Picture not kept:  DISK  WRITE PROTECTED  " ? 0 : 1;
  };
  EXPECT_EQ(runningAsRoot() ? runUnprivileged(view) : view(), 0);
  std::filesystem::permissions(dir.path(), perms::owner_all);
}

// M: the saturation line and the isobars behind the line, a note naming
// them; M again: the chart as it was.
TEST_F(GraphView, MShowsTheHsChartBehindTheSeriesAndTakesItAway) {
  s.keys({"x"});
  viewChart(s.program.ui, chart, *s.program.fileService, s.program.files);
  const GraphicsScreen plain = *s.platform.lastGraphics();
  s.keys({"m", "M", "x"});
  viewChart(s.program.ui, chart, *s.program.fileService, s.program.files);
  // The last screen is the plain one again, after the h-s one.
  EXPECT_EQ(s.platform.lastGraphics()->pixels(), plain.pixels());
  s.keys({"m", "x"});
  viewChart(s.program.ui, chart, *s.program.fileService, s.program.files);
  const GraphicsScreen& hs = *s.platform.lastGraphics();
  EXPECT_NE(hs.pixels(), plain.pixels());
  EXPECT_EQ(chartText(24, 9, 48), " h-s chart: isobars, psia (1969 steam equation) ");
  // An isobar's pressure stands in the plot.
  bool label = false;
  for (int row = 3; row <= 20; ++row) label = label || chartText(row, 10, 71).find("1000") != std::string::npos;
  EXPECT_TRUE(label);
}

// The picture has the h-s chart while M shows it, or always when the
// chart is marked as one.
TEST_F(GraphView, ThePictureHasTheHsChartWhenMarkedOrShown) {
  struct Case {
    const char* what;
    const char* xTitle;
    std::initializer_list<std::string_view> keys;
    bool background;
  } cases[] = {
      {"plain", "Entropy", {"p", "x"}, false},
      {"shown with M", "Entropy", {"m", "p", "x"}, true},
      {"shown and taken away", "Entropy", {"m", "m", "p", "x"}, false},
      {"marked", "h-s: entropy", {"p", "x"}, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.keys(c.keys);
    viewChart(s.program.ui, expansionLine(c.xTitle), *s.program.fileService, s.program.files);
    const std::string svg = dir.read("GRAPH" + std::to_string(++n) + ".SVG");
    EXPECT_EQ(svg.find(">isobars, psia (1969 steam equation)</text>") != std::string::npos, c.background);
  }
}

}  // namespace
}  // namespace tg::testing
