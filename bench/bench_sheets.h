// The sheets of bench/batch_vs_sc.sh for the benchmarks inside this
// program: its generators (bench/generate_*.py) run once into a temporary
// directory, which goes when the benchmarks end. Needs python3; a
// benchmark that finds no sheet skips.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tg::bench {

class BenchSheets {
 public:
  // The directory holding ARITH.TG1 and arith.sc (the 1900 chained
  // formulas), ONE.TG1 and one.sc (one formula) and STEAM.TG1; empty when
  // they could not be made.
  static const std::string& directory() {
    static BenchSheets sheets;
    return sheets.directory_;
  }

 private:
  BenchSheets() {
    char pattern[] = "/tmp/tg-bench-sheets.XXXXXX";
    if (!mkdtemp(pattern)) return;
    const std::string dir = pattern;
    const std::string source = TG_SOURCE_DIR "/bench/";
    for (const char* generator : {"generate_arith_sheet.py", "generate_steam_sheet.py"}) {
      const std::string command = "python3 '" + source + generator + "' '" + dir + "' >/dev/null 2>&1";
      if (std::system(command.c_str()) != 0) {
        std::filesystem::remove_all(dir);
        return;
      }
    }
    directory_ = dir;
  }
  ~BenchSheets() {
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }

  std::string directory_;
};

}  // namespace tg::bench
