// A laid-out report picture (report_scene.h) drawn by cairo: into an
// anti-aliased RGB image of the scene's size, which libpng writes as PNG,
// or onto one PDF page. Only report_cairo.cpp and report_layout.cpp (which
// measures text with it) include cairo.
#pragma once

#include <string>

#include "platform/graphics/report_scene.h"

namespace tg {

// A drawing failure throws Failure 57 (kFileDiskError).
std::string cairoPng(const ReportScene& scene);
// The page is the scene at `scale` points per unit.
std::string cairoPdf(const ReportScene& scene, double scale);

}  // namespace tg
