// The records whose settings a native file keeps with a sheet, as a fresh
// start has them, bundled for tests that read and write worksheets without
// a Program.
#pragma once

#include <cstdint>

#include "files/sheet_settings.h"

namespace tg::testing {

struct SettingsRecords {
  SettingsRecords() = default;
  SettingsRecords(const SettingsRecords&) = delete;
  SettingsRecords& operator=(const SettingsRecords&) = delete;

  GraphState graphs;
  FitState fit;
  PrintSettings print;
  std::int16_t recalcOrder = 1;
  SteamFormulation steam = SteamFormulation::Equation1969;
  SheetSettings settings{graphs, fit, print, recalcOrder, steam};
};

}  // namespace tg::testing
