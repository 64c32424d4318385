// The report picture's description of a chart: the chart view's series on
// axes fitted anew with the numbers written out, the legend's names from
// the sheet, the headings; and the SVG of a worked example read back.
#include "graph/report_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "graph/render_graph.h"
#include "platform/graphics/report_picture.h"
#include "support/xml_reader.h"

namespace tg {
namespace {

// The heat rate of a unit at six loads.
ChartView heatRateView(int grid = kGridNone) {
  SeriesTable table;
  const float loads[] = {100, 150, 200, 250, 300, 350};
  const float rates[] = {9800, 9350, 9100, 9020, 9080, 9300};
  putSeries(table, 0, loads, rates, kStyleBoth);
  return describeChartView("Load, MW", "Heat rate, BTU/kWh", table, 1, grid);
}

TEST(ReportChart, AxesFitTheDataWithNumbersAndNoScaleNotes) {
  const ChartView view = heatRateView(kGridBoth);
  ASSERT_TRUE(view.result.drawn());
  // The chart view's ten steps leave a third of the chart empty.
  EXPECT_FLOAT_EQ(view.drawing.x.min, 80);
  EXPECT_FLOAT_EQ(view.drawing.x.max, 480);
  EXPECT_FALSE(view.drawing.x.scaleNote.empty());
  const ChartDrawing report = reportDrawing(view.drawing, "heading", {"A: heat rate"});
  EXPECT_FLOAT_EQ(report.x.min, 100);
  EXPECT_FLOAT_EQ(report.x.max, 350);
  EXPECT_FLOAT_EQ(report.y.min, 9000);
  EXPECT_FLOAT_EQ(report.y.max, 9800);
  std::vector<std::string> labels;
  for (const ChartTick& tick : report.x.ticks) labels.push_back(tick.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"100", "150", "200", "250", "300", "350"}));
  EXPECT_TRUE(report.x.scaleNote.empty());
  EXPECT_TRUE(report.y.scaleNote.empty());
  EXPECT_EQ(report.x.title, "Load, MW");
  EXPECT_TRUE(report.x.grid);
  EXPECT_TRUE(report.y.grid);
  EXPECT_EQ(report.title, "heading");
  ASSERT_EQ(report.series.size(), 1u);
  EXPECT_EQ(report.series[0].legend, "A: heat rate");
  EXPECT_EQ(report.series[0].points, view.drawing.series[0].points);
}

TEST(ReportChart, LegendsGoByTheSeriesLooks) {
  SeriesTable table;
  const float x[] = {0, 1}, y[] = {0, 1};
  putSeries(table, 1, x, y, kStyleLine);  // graph B only; slot A empty
  putSeries(table, 3, x, y, kStyleSymbols);
  const ChartView view = describeChartView("", "", table, 4, kGridNone);
  ASSERT_TRUE(view.result.drawn());
  const ChartDrawing report = reportDrawing(view.drawing, "", {"A", "B: flow", "C", "D: head"});
  ASSERT_EQ(report.series.size(), 2u);
  EXPECT_EQ(report.series[0].legend, "B: flow");
  EXPECT_FALSE(report.series[0].symbols);
  EXPECT_EQ(report.series[1].legend, "D: head");
  EXPECT_FALSE(report.series[1].line);
}

TEST(ReportChart, AGraphIsNamedByItsHeadingOrItsCells) {
  Sheet sheet;
  sheet.text(0, 1) = padCellText("HP line");
  sheet.text(0, 2) = padCellText("1,234");  // a number is no heading
  sheet.text(0, 3) = padCellText("Flow");
  sheet.formula(0, 3) = "+A1";  // nor is a formula's text
  sheet.text(5, 0) = padCellText("Temps");
  struct Case {
    const char* what;
    GraphRange y;
    const char* legend;
  } cases[] = {
      {"a label above a column", {{1, 1}, {14, 1}}, "A: HP line"},
      {"typed bottom to top", {{14, 1}, {1, 1}}, "A: HP line"},
      {"a number above", {{1, 2}, {5, 2}}, "A: C1..C5"},
      {"a formula above", {{1, 3}, {5, 3}}, "A: D1..D5"},
      {"a label left of a row", {{5, 1}, {5, 6}}, "A: Temps"},
      {"a column from row 0", {{0, 4}, {5, 4}}, "A: E0..E5"},
      {"a block", {{1, 1}, {5, 2}}, "A: B1..C5"},
      {"a blank cell above", {{3, 6}, {5, 6}}, "A: G3..G5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphState graphs;
    graphs.graphs[0].y = c.y;
    EXPECT_EQ(graphLegend(sheet, graphs, 0), c.legend);
  }
}

TEST(ReportChart, Headings) {
  EXPECT_EQ(graphsHeading("REHEAT.TG1", {0}, false), "REHEAT.TG1: graph A");
  EXPECT_EQ(graphsHeading("REHEAT.TG1", {0, 1}, true), "REHEAT.TG1: graphs A and B on the h-s chart");
  EXPECT_EQ(graphsHeading("", {0, 2, 3}, false), "Graphs A, C and D");
  FitState fit;
  fit.fitType = kFitPolynomial;
  fit.fitDegree = 2;
  fit.fitCorrelation = 0.9995663f;
  EXPECT_EQ(fitHeading("HEATRATE.TG1", fit), "HEATRATE.TG1: curve fit Y = F(X), degree 2");
  fit.fitType = kFitLogLog;
  EXPECT_EQ(fitHeading("", fit), "Curve fit LN(Y) = F(LN(X)), degree 2");
  EXPECT_EQ(fitCurveLegend(fit), "fitted curve, correlation .9995663");
  EXPECT_EQ(fitPointsLegend(5), "5 data points");
}

// The picture a report gets, read back: the heading, the legend, the
// degree sign of a title, and tick numbers on either side of the data.
TEST(ReportChart, TheSvgOfTheHeatRateCurveBracketsItsData) {
  SeriesTable table;
  const float loads[] = {100, 150, 200, 250, 300};
  const float rates[] = {9800, 9350, 9100, 9020, 9080};
  putSeries(table, 0, loads, rates, kStyleBoth);
  const ChartView view = describeChartView("Load, MW", "Heat rate, BTU/kWh at 60 \xF8" "F", table, 1, kGridY);
  const ChartDrawing report = reportDrawing(view.drawing, "HEATRATE.TG1: graph A", {"A: heat rate"});
  const auto svg = testing::readXml(reportPicture(report, PictureFormat::Svg));
  std::vector<double> xTicks, yTicks;
  std::vector<std::string> texts;
  for (const testing::XmlElement* t : svg->all("text")) {
    texts.push_back(t->text);
    char* end = nullptr;
    const double v = std::strtod(t->text.c_str(), &end);
    if (t->text.empty() || *end != '\0') continue;
    (t->attribute("text-anchor") == "middle" ? xTicks : yTicks).push_back(v);
  }
  const auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
  EXPECT_TRUE(has("HEATRATE.TG1: graph A"));
  EXPECT_TRUE(has("A: heat rate"));
  EXPECT_TRUE(has("Heat rate, BTU/kWh at 60 \u00B0F"));
  ASSERT_FALSE(xTicks.empty());
  ASSERT_FALSE(yTicks.empty());
  EXPECT_LE(*std::min_element(xTicks.begin(), xTicks.end()), 100);
  EXPECT_GE(*std::max_element(xTicks.begin(), xTicks.end()), 300);
  EXPECT_LE(*std::min_element(yTicks.begin(), yTicks.end()), 9020);
  EXPECT_GE(*std::max_element(yTicks.begin(), yTicks.end()), 9800);
  // Fitted: no step of the data's range is left empty at either end.
  EXPECT_GT(*std::min_element(xTicks.begin(), xTicks.end()), 100 - 50);
  EXPECT_LT(*std::max_element(yTicks.begin(), yTicks.end()), 9800 + 200);
}

}  // namespace
}  // namespace tg
