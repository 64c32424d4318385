// Command-line options (app/command_line.h parses them).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tg {

struct Options {
  bool quiet = false;
  std::string printer;                                // --printer DEST
  std::vector<std::pair<char, std::string>> drives;   // --drive L=DIR
  std::string file;                                   // FILE, retrieved after the banner
};

}  // namespace tg
