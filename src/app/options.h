// Command-line options (app/command_line.h parses them): those of the
// program on the terminal, and those of the batch run (app/batch_run.h).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formula/recalculation.h"
#include "sheet/cell_names.h"
#include "engineering/steam_formulation.h"

namespace tg {

struct Options {
  bool quiet = false;
  std::string printer;                                // --printer DEST
  std::vector<std::pair<char, std::string>> drives;   // --drive L=DIR
  std::string file;                                   // FILE, retrieved after the banner
  std::optional<SteamFormulation> steam;              // --steam 1969|if97, over the sheet's own
  // A recovery file is kept (the program on the terminal), in this
  // directory; empty when no place could be found (app/recovery_store.h).
  bool recovery = false;
  std::string recoveryDirectory;
};

// --set CELL=TEXT: TEXT as the entry line holds it when Enter is pressed,
// in code page 437.
struct CellSetting {
  int row = 0, col = 0;
  std::string text;
};

// --print RANGE or --csv RANGE; the block holds cells of the sheet. Or
// --print SAVED: the print range saved with the sheet.
struct BatchOutput {
  enum class Kind { Print, Csv };
  Kind kind = Kind::Print;
  CellBlock block;
  bool savedRange = false;
};

constexpr int kDefaultPassLimit = 100;
constexpr int kMaxJobs = 1024;  // --jobs

struct BatchOptions {
  std::string file;                   // --recalc FILE
  std::vector<CellSetting> settings;  // in the order given
  std::optional<RecalcOrder> order;   // --order; the sheet's own order unless given
  int passLimit = kDefaultPassLimit;  // --passes N
  std::string saveName;               // --save OUT; empty for none
  std::vector<BatchOutput> outputs;   // in the order given
  std::string pictureName;            // --picture OUT: the Graph View as a report picture
  std::string fitPictureName;         // --fit-picture OUT: the curve fit's graph
  std::optional<SteamFormulation> steam;  // --steam, over the sheet's own
  // A case table (case_run.h): --cases FILE ("-" for standard input), the
  // cells of each --result in the order given, and --jobs (the usable
  // cores unless given).
  std::string casesFile;
  std::vector<CellBlock> results;
  std::optional<int> jobs;
};

}  // namespace tg
