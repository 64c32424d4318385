// A laid-out report picture (report_scene.h) as an SVG document: the page's
// size in user units, a white rectangle behind everything, each path a
// <path> and each text a <text> in the picture's font, in drawing order,
// the heading also as the document's <title>. Texts are escaped for XML.
#pragma once

#include <string>

#include "platform/graphics/report_scene.h"

namespace tg {

std::string svgPicture(const ReportScene& scene);

}  // namespace tg
