#include "platform/graphics/report_picture.h"

#include <cctype>

#include "platform/graphics/report_cairo.h"
#include "platform/graphics/report_layout.h"
#include "platform/graphics/report_svg.h"

namespace tg {

namespace {

// 1600 x 1000 units on a page of 10 x 6.25 inches.
constexpr double kPdfPointsPerUnit = 720.0 / kReportWidth;

struct FormatName {
  PictureFormat format;
  std::string_view extension;
};
constexpr FormatName kFormats[] = {
    {PictureFormat::Png, ".PNG"},
    {PictureFormat::Svg, ".SVG"},
    {PictureFormat::Pdf, ".PDF"},
};

}  // namespace

std::optional<PictureFormat> pictureFormatOf(std::string_view name) {
  for (const FormatName& f : kFormats) {
    if (name.size() < f.extension.size()) continue;
    const std::string_view end = name.substr(name.size() - f.extension.size());
    bool same = true;
    for (std::size_t i = 0; i < end.size(); ++i)
      same = same && std::toupper(static_cast<unsigned char>(end[i])) == f.extension[i];
    if (same) return f.format;
  }
  return std::nullopt;
}

std::string_view pictureExtension(PictureFormat format) {
  for (const FormatName& f : kFormats)
    if (f.format == format) return f.extension;
  return "";
}

std::string reportPicture(const ChartDrawing& chart, PictureFormat format) {
  const ReportScene scene = layoutReport(chart);
  switch (format) {
    case PictureFormat::Png: return cairoPng(scene);
    case PictureFormat::Svg: return svgPicture(scene);
    case PictureFormat::Pdf: return cairoPdf(scene, kPdfPointsPerUnit);
  }
  return {};
}

}  // namespace tg
