// Keeping graph pictures on disk: the next free number n of GRAPH1, GRAPH2,
// ... in a directory, its files side by side (GRAPHn.PNG and GRAPHn.SVG),
// so that no run ever replaces a file, its own or another's, and no kill
// leaves a part of a picture. Each picture takes the temporary-file road of
// saves: written whole and synced beside, then renamed onto a name that no
// file bears (a rename that replaces nothing). The bytes come from
// graphics/report_picture.h.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_service.h"

namespace tg {

constexpr int kMostGraphFiles = 999;  // GRAPH999.PNG, the longest DOS name of the series

struct GraphFile {
  std::string_view extension;  // ".PNG"
  std::string_view bytes;
};

// Writes the files under the first n for which no file in `directory` (a
// host path; empty for the current directory) bears any of their names,
// whatever the case, and returns the names. A failure removes what was
// begun and throws the Failure of the failing call (FileErrorCode
// numbers), 75 when every number is taken.
std::vector<std::string> keepGraphFiles(FileSystem& files, const std::string& directory,
                                        std::span<const GraphFile> pictures);

}  // namespace tg
