#include "app/sheet_keeper.h"

#include "files/native_file.h"
#include "files/recovery_file.h"
#include "input/row_message.h"
#include "ui/colours.h"

namespace tg {

namespace {

// The recovery file is synced at most this often: a kill loses nothing, a
// power cut at most the changes of these last seconds.
constexpr auto kSyncInterval = std::chrono::seconds(5);

}  // namespace

SheetKeeper::SheetKeeper(Ui& ui, FileState& files, SheetSettings& settings, std::unique_ptr<FileService>& service,
                         const Options& options, long processId)
    : ui_(ui),
      files_(files),
      settings_(settings),
      service_(service),
      history_(SheetDocument{ui.sheet, ui.view, files.currentFileName, &settings_}),
      store_(options.recovery ? options.recoveryDirectory : std::string(), processId),
      noPlace_(options.recovery && options.recoveryDirectory.empty()) {}

SheetDocument SheetKeeper::document() { return {ui_.sheet, ui_.view, files_.currentFileName, &settings_}; }

void SheetKeeper::commandEnded(const std::string& stepName) {
  const std::string nameBefore = files_.currentFileName;
  SheetDocument doc = document();
  if (history_.record(doc, stepName)) pending_ = true;
  // The file's name is written in the recovery file too.
  if (files_.currentFileName != nameBefore) pending_ = true;
  history_.commandStarts(ui_.view);
}

void SheetKeeper::sheetIsFile(const std::string& stepName, const std::string& fileName) {
  commandEnded(stepName);
  history_.markFile(fileName);
  pending_ = true;
  // A saved sheet needs no recovery file from this moment on.
  if (!unsaved()) {
    store_.remove(fileSystem());
    pending_ = false;
  }
}

void SheetKeeper::fileErased(const std::string& fileName) {
  history_.forgetFile(fileName);
  pending_ = true;  // the recovery file holds the sheet from now on
}

bool SheetKeeper::unsaved() const { return history_.unsaved(files_.currentFileName); }

std::optional<StepTaken> SheetKeeper::undo() {
  SheetDocument doc = document();
  std::optional<StepTaken> taken = history_.undo(doc);
  if (taken) pending_ = true;
  return taken;
}

std::optional<StepTaken> SheetKeeper::redo() {
  SheetDocument doc = document();
  std::optional<StepTaken> taken = history_.redo(doc);
  if (taken) pending_ = true;
  return taken;
}

void SheetKeeper::writeRecoveryFile(Durability durability) {
  const RecoveryHeader header{files_.currentFileName, ui_.platform.now()};
  store_.write(fileSystem(), formatRecoveryFile(ui_.sheet, ui_.view, settings_.settings(), header), durability);
}

void SheetKeeper::idle() {
  pending_ = false;
  if (!store_.enabled()) {
    if (noPlace_ && !reported_ && unsaved()) {
      reported_ = true;
      showNote(ui_, " No recovery file: HOME is not set ", colours::kMessage);
    }
    return;
  }
  if (!unsaved()) {
    store_.remove(fileSystem());
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  const bool sync = now - lastSynced_ >= kSyncInterval;
  try {
    writeRecoveryFile(sync ? Durability::Synced : Durability::Unsynced);
    if (sync) lastSynced_ = now;
  } catch (const Failure&) {
    // The program goes on without; the user is told once.
    if (reported_) return;
    reported_ = true;
    const std::string start = " No recovery file in ";
    showNote(ui_, start + shortenedFromLeft(store_.directory(), kNoteWidth - start.size() - 1) + " ",
             colours::kMessage);
  }
}

void SheetKeeper::programEnds(bool byExitQuestion) {
  if (byExitQuestion) {
    store_.remove(fileSystem());
    return;
  }
  // A signal may have come in the middle of a command: what it had done
  // counts.
  commandEnded(ui_.stepName);
  if (!store_.enabled() || !unsaved()) return;
  try {
    writeRecoveryFile(Durability::Synced);
  } catch (const Failure&) {
    // Nothing more can be done on the way out.
  }
}

void SheetKeeper::recover(const LeftBehind& file) {
  clearSheet(ui_.sheet);
  // The settings as the file has them: as on a new sheet where it has none.
  restoreSettingsSection("", settings_.settings());
  try {
    parseNativeWorksheet(file.bytes, ui_.sheet, ui_.view, settings_.settings());
  } catch (const Failure&) {
    // A file cut short by the end of its program: what it holds is taken.
  }
  // The file does not say whether F9 was due when its program ended, so
  // values typed since the last F9 cannot pass for results: F9 is asked for.
  ui_.sheet.recalcStatus = RecalcStatus::Needed;
  files_.currentFileName = file.header.fileName;
  files_.enteredFileName = file.header.fileName;
  commandEnded("RECOVER " + file.header.fileName);
  try {
    store_.adopt(fileSystem(), file);
  } catch (const Failure&) {
    // It stays where it is and is offered again; this program writes its own.
  }
  pending_ = true;
}

}  // namespace tg
