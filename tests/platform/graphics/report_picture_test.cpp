// The report picture's three forms from one hand-made chart: the PNG read
// back with libpng (size, white page, anti-aliased ink where the parts
// are), the SVG read as XML (size, background, the heading, the legend's
// entries, the tick numbers, a degree sign, texts escaped), the PDF's page.
#include "platform/graphics/report_picture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/report_layout.h"
#include "support/xml_reader.h"

namespace tg {
namespace {

struct RgbImage {
  unsigned width = 0, height = 0;
  std::vector<png_byte> rgb;
  int grey(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3;
    return (rgb[at] + rgb[at + 1] + rgb[at + 2]) / 3;
  }
};

RgbImage readPng(const std::string& bytes) {
  RgbImage out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    ADD_FAILURE() << "not a PNG: " << image.message;
    return out;
  }
  image.format = PNG_FORMAT_RGB;
  out.width = image.width;
  out.height = image.height;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) ADD_FAILURE() << image.message;
  return out;
}

// A heat-rate curve over 100 to 350 MW, as the report axis fits it.
ChartDrawing heatRateChart() {
  ChartDrawing chart;
  chart.title = "HEATRATE.TG1: graphs A and B";
  chart.x = {100, 350, {}, "Load, MW", "", true};
  for (int v = 100; v <= 350; v += 50) chart.x.ticks.push_back({static_cast<float>(v), std::to_string(v)});
  chart.y = {8800, 10000, {}, "Heat rate, BTU/kWh at 60 \xF8" "F", "", true};
  for (int v = 8800; v <= 10000; v += 200) chart.y.ticks.push_back({static_cast<float>(v), std::to_string(v)});
  chart.series.push_back({{{100, 9800}, {150, 9350}, {200, 9100}, {250, 9020}, {300, 9080}, {350, 9300}},
                          0, true, true, "A: measured"});
  chart.series.push_back({{{100, 9900}, {350, 9400}}, 1, true, false, "B: guarantee \xF1" "2 %"});
  return chart;
}

std::vector<std::string> texts(const testing::XmlElement& svg) {
  std::vector<std::string> out;
  for (const testing::XmlElement* t : svg.all("text")) out.push_back(t->text);
  return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(ReportPicture, PngIs1600By1000OnWhiteWithAntiAliasedInk) {
  const RgbImage png = readPng(reportPicture(heatRateChart(), PictureFormat::Png));
  ASSERT_EQ(png.width, 1600u);
  ASSERT_EQ(png.height, 1000u);
  for (const auto& [x, y] : {std::pair{0, 0}, {1599, 0}, {0, 999}, {1599, 999}, {800, 5}}) {
    SCOPED_TRACE(::testing::Message() << x << "," << y);
    EXPECT_EQ(png.grey(x, y), 255);
  }
  // The heading: dark ink in the band above the legend, around the middle.
  int darkest = 255;
  for (int y = 36; y < 80; ++y)
    for (int x = 600; x < 1000; ++x) darkest = std::min(darkest, png.grey(x, y));
  EXPECT_LT(darkest, 60);
  // Edges blend into the page: many shades, not two.
  std::set<int> shades;
  for (int y = 0; y < 1000; y += 3)
    for (int x = 0; x < 1600; x += 3) shades.insert(png.grey(x, y));
  EXPECT_GT(shades.size(), 40u);
}

TEST(ReportPicture, SvgHoldsTheSizeBackgroundHeadingLegendTicksAndDegreeSign) {
  const std::string bytes = reportPicture(heatRateChart(), PictureFormat::Svg);
  const auto svg = testing::readXml(bytes);
  ASSERT_EQ(svg->name, "svg");
  EXPECT_EQ(svg->attribute("width"), "1600");
  EXPECT_EQ(svg->attribute("height"), "1000");
  EXPECT_EQ(svg->attribute("viewBox"), "0 0 1600 1000");
  ASSERT_FALSE(svg->children.empty());
  const auto rects = svg->all("rect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->attribute("fill"), "#ffffff");
  EXPECT_EQ(rects[0]->attribute("width"), "1600");
  ASSERT_EQ(svg->all("title").size(), 1u);
  EXPECT_EQ(svg->all("title")[0]->text, "HEATRATE.TG1: graphs A and B");

  const std::vector<std::string> t = texts(*svg);
  for (const char* expected : {"HEATRATE.TG1: graphs A and B", "A: measured", "B: guarantee \u00B12 %", "100", "350",
                               "8800", "10000", "Load, MW", "Heat rate, BTU/kWh at 60 \u00B0F"}) {
    SCOPED_TRACE(expected);
    EXPECT_TRUE(has(t, expected));
  }
  // The Y title reads upward along the left edge.
  for (const testing::XmlElement* text : svg->all("text")) {
    if (text->text.starts_with("Heat rate")) {
      EXPECT_TRUE(text->attribute("transform").starts_with("rotate(-90"));
    }
  }
}

// Titles are the user's: markup in them stays text, and control bytes
// show as the screen shows them, never as bytes XML cannot hold.
TEST(ReportPicture, SvgTextsAreEscaped) {
  ChartDrawing chart = heatRateChart();
  chart.title = "A <b> & \"c\" 'd' \x1B[2J\x07";
  const auto svg = testing::readXml(reportPicture(chart, PictureFormat::Svg));
  const std::string shown = "A <b> & \"c\" 'd' \u2190[2J\u2022";
  EXPECT_EQ(svg->all("title")[0]->text, shown);
  EXPECT_TRUE(has(texts(*svg), shown));
  EXPECT_TRUE(svg->all("b").empty());
}

// The screen's characters as they look: degree, micro, square, plus-minus.
TEST(ReportPicture, CodePage437SignsAreDrawnAsSuch) {
  ChartDrawing chart = heatRateChart();
  chart.x.title = "60 \xF8" "F, 5 \xE6m, 2 m\xFD, \xF1" "0.5 %";
  const auto svg = testing::readXml(reportPicture(chart, PictureFormat::Svg));
  EXPECT_TRUE(has(texts(*svg), "60 \u00B0F, 5 \u00B5m, 2 m\u00B2, \u00B1" "0.5 %"));
}

// Each series in its look: the line's dash and the markers only where the
// style asks for them.
TEST(ReportPicture, SeriesTakeTheirLooksLinesAndMarkers) {
  const ChartDrawing chart = heatRateChart();
  const ReportScene scene = layoutReport(chart);
  int dashedLines = 0, markers = 0;
  for (const SceneItem& item : scene.items) {
    const auto* path = std::get_if<ScenePath>(&item);
    if (!path) continue;
    if (path->stroke && !path->stroke->dashes.empty()) ++dashedLines;
    if (path->closed && path->fill) ++markers;
  }
  EXPECT_EQ(dashedLines, 2);  // series B and its legend sample
  EXPECT_EQ(markers, 6 + 1);  // A's points and its legend sample; B has none
}

TEST(ReportPicture, PdfIsOnePageOf720By450Points) {
  const std::string pdf = reportPicture(heatRateChart(), PictureFormat::Pdf);
  EXPECT_TRUE(pdf.starts_with("%PDF-"));
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 720 450 ]"), std::string::npos);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

TEST(ReportPicture, FormatsByTheNamesExtensionInAnyCase) {
  struct Case {
    const char* name;
    std::optional<PictureFormat> format;
  } cases[] = {
      {"plot.png", PictureFormat::Png}, {"PLOT.SVG", PictureFormat::Svg}, {"a/b.Pdf", PictureFormat::Pdf},
      {"plot.jpg", std::nullopt},       {"png", std::nullopt},            {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pictureFormatOf(c.name), c.format);
  }
}

}  // namespace
}  // namespace tg
