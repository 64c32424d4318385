#include "menus/save_road.h"

#include "files/worksheet_files.h"
#include "input/menu_choice.h"
#include "screen/draw.h"

namespace tg {

namespace {

struct SaveQuestion {
  Ui& ui;
  SaveAs answer = SaveAs::Cancel;  // also after Esc
};

// Every key but Esc shows the busy indicator.
template <SaveAs kAnswer>
MenuResult answerWith(SaveQuestion& q) {
  showWait(q.ui.console);
  q.answer = kAnswer;
  return MenuResult::ShowMenuAbove;
}

constexpr MenuItem<SaveQuestion> kSaveItems[] = {
    {'C', "Cancel", answerWith<SaveAs::Cancel>},
    {'R', "Replace", answerWith<SaveAs::Replace>},
    {'L', "Lotus-File", answerWith<SaveAs::LotusFile>},
};
constexpr Menu<SaveQuestion> kSaveQuestion{
    .items = kSaveItems,
    .otherKey = [](SaveQuestion& q, const KeyState&) {
      showWait(q.ui.console);
      return MenuResult::ShowMenuAgain;
    },
};

// The host file a name stands for; nothing for a name that stands for none
// (no name yet, a directory that is gone).
std::optional<std::string> hostFileOf(FileService& service, const std::string& name) {
  if (name.empty()) return std::nullopt;
  try {
    return service.hostPath(name, false);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace

SaveAs askBeforeSaving(Ui& ui, const std::string& fullName) {
  SaveQuestion question{ui};
  runMenu(ui, kSaveQuestion, question, "for " + fullName);
  return question.answer;
}

bool isOwnFile(FileService& service, const std::string& name, const std::string& ownName) {
  const std::optional<std::string> path = hostFileOf(service, name);
  return path && hostFileOf(service, ownName) == path;
}

bool replacesAnotherFile(FileService& service, const std::string& target, const std::string& ownName) {
  // A name the host cannot take fails at the write, with its own message.
  const std::optional<std::string> path = hostFileOf(service, target);
  if (!path || !service.fileSystem().status(*path)) return false;
  return !isOwnFile(service, target, ownName);
}

std::optional<SheetSaved> saveSheet(Ui& ui, FileState& files, FileService& service, const SheetSettings& settings,
                                    SaveTarget target, const std::string& ownName) {
  while (replacesAnotherFile(service, target.name, ownName)) {
    const SaveAs answer = askBeforeSaving(ui, target.name);
    if (answer == SaveAs::Cancel) return std::nullopt;
    // L on a Lotus name is that same file again: replaced.
    if (answer == SaveAs::Replace || target.format == FileFormat::Lotus) break;
    target = {lotusSaveName(target.name), FileFormat::Lotus, false};
  }
  files.currentFileName = target.name;
  if (target.shrink) shrinkUsedExtents(ui.sheet);
  const WorksheetWritten written = writeWorksheet(service, target.name, target.format, ui.sheet, ui.view, settings);
  // After a save that kept the values alone the sheet still has changes
  // to save.
  if (holdsWholeSheet(target.format)) ui.record->sheetIsFile(ui.stepName, target.name);
  return SheetSaved{target, written.labelsCut};
}

}  // namespace tg
