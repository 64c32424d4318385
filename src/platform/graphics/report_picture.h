// A chart description (chart_drawing.h) as a picture for a report: laid out
// on a white 1600 x 1000 page (report_layout.h) and written as a PNG of that
// many pixels, anti-aliased, or as an SVG of that many user units, or as a
// PDF page of 720 x 450 points, all drawn from the one scene. Cairo draws
// the PNG and the PDF (report_cairo.h); the SVG is written element by
// element (report_svg.h) so that its texts stay texts a report can search
// and edit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/chart_drawing.h"

namespace tg {

enum class PictureFormat { Png, Svg, Pdf };

// By a file name's extension, in any case: .png, .svg or .pdf.
std::optional<PictureFormat> pictureFormatOf(std::string_view name);
// ".PNG", ".SVG", ".PDF".
std::string_view pictureExtension(PictureFormat format);

// The file's bytes. A failure of the drawing library (no memory) is a disk
// error (Failure 57), so that keeping a picture fails like any other file.
std::string reportPicture(const ChartDrawing& chart, PictureFormat format);

}  // namespace tg
