// The last part of every save of the sheet (File Save, the Lotus-File road,
// Print PRN-File, and any format File Save takes): a file of the target's
// name that exists and is not the sheet's own is never replaced without the
// question of Save, "Cancel  Replace  Lotus-File  for " and the name; then
// the write by format, and the sheet is known as saved there.
#pragma once

#include <string>

#include "files/file_names.h"
#include "files/file_state.h"
#include "files/sheet_settings.h"
#include "platform/file_service.h"
#include "ui/ui.h"

namespace tg {

enum class SaveAs { Replace, LotusFile, Cancel };

// The question, with its keys: Esc and C cancel, R replaces, L takes the
// Lotus-File road; every key but Esc shows the busy indicator first, any
// other letter asks again.
SaveAs askBeforeSaving(Ui& ui, const std::string& fullName);

// Whether `name` stands for the sheet's own file, `ownName`'s, by the host
// file each name stands for.
bool isOwnFile(FileService& service, const std::string& name, const std::string& ownName);

// Whether a save to `target` would replace a file that is not `ownName`'s.
bool replacesAnotherFile(FileService& service, const std::string& target, const std::string& ownName);

struct SaveTarget {
  std::string name;    // as written: a native name has its ".TG1"
  FileFormat format;
  bool shrink = true;  // the used extents are shrunk first (not on the Lotus-File road)
};

struct SheetSaved {
  SaveTarget target;  // as written
  int labelsCut = 0;  // labels longer than the format holds
};

// Asks first when the target would replace another file (L there turns the
// save into a Lotus one, whose name is asked about in its turn). Then the
// target becomes the sheet's file name and is written; a failure throws its
// Failure, the name kept. A native file keeps the settings too. Nothing
// when cancelled.
std::optional<SheetSaved> saveSheet(Ui& ui, FileState& files, FileService& service, const SheetSettings& settings,
                                    SaveTarget target, const std::string& ownName);

}  // namespace tg
