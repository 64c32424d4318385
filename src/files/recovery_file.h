// The recovery file: the native worksheet file (native_file.h), with the
// settings saved with the sheet, whose first line also names the sheet's
// file and the time of the change it holds:
//   THERMOGRID, 1.1 ,RECOVERY,03-01-2027,14:05:09,C:\PLANT.TG1
// A reader of native files does not read the first line, so a recovery
// file kept aside is retrieved as any saved sheet. Where recovery files are
// kept and when they are written is the app's (app/recovery_store.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/sheet_settings.h"
#include "platform/platform.h"
#include "sheet/sheet.h"
#include "sheet/sheet_view.h"

namespace tg {

struct RecoveryHeader {
  std::string fileName;  // the sheet's file; empty for a sheet never saved or retrieved
  ClockReading changed;  // when the change it holds was made
};

std::string formatRecoveryFile(const Sheet& sheet, const SheetView& view, const SheetSettings& settings,
                               const RecoveryHeader& header);
// The header of a recovery file; nothing when the bytes are no recovery
// file.
std::optional<RecoveryHeader> readRecoveryHeader(std::string_view bytes);

}  // namespace tg
