// The sheet keeper: the program's record of the sheet's changes. It keeps
// the undo history (history/sheet_history.h) of the steps that the main
// loop and the menus report, knows whether the sheet holds changes that no
// file has, and keeps the recovery file (recovery_store.h) in step with
// them: written when the key reader finds no key waiting after a change,
// removed when the sheet is saved or the program ends by the exit question.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/recovery_store.h"
#include "files/file_state.h"
#include "files/sheet_settings.h"
#include "history/sheet_history.h"
#include "platform/file_service.h"
#include "ui/sheet_record.h"
#include "ui/ui.h"

namespace tg {

class SheetKeeper : public SheetRecord {
 public:
  // The recovery file goes through the program's file service, which tests
  // may replace.
  SheetKeeper(Ui& ui, FileState& files, SheetSettings& settings, std::unique_ptr<FileService>& service,
              const Options& options, long processId);

  void commandEnded(const std::string& stepName) override;
  void sheetIsFile(const std::string& stepName, const std::string& fileName) override;
  void fileErased(const std::string& fileName) override;
  bool unsaved() const override;
  bool wantsIdleTime() const override { return pending_ && (store_.enabled() || (noPlace_ && !reported_)); }
  // Brings the recovery file in step with the sheet; a directory that
  // cannot be written is told once on row 3.
  void idle() override;

  // Ctrl-Z and Ctrl-Y: the step taken, or nothing when there is none.
  std::optional<StepTaken> undo();
  std::optional<StepTaken> redo();

  // The run ends. By the exit question the recovery file goes; by a signal
  // or a failure it is left as the sheet stands, for the next start.
  void programEnds(bool byExitQuestion);

  // At the start: the recovery files of programs that no longer run, the
  // newest first.
  std::vector<LeftBehind> leftBehind() { return store_.leftBehind(fileSystem()); }
  // Takes up the sheet of a file left behind: loaded with its name, and
  // unsaved; the file becomes this program's recovery file.
  void recover(const LeftBehind& file);
  // Moves a file left behind aside; its new path.
  std::string keepAside(const LeftBehind& file) { return store_.keepAside(fileSystem(), file); }

  const SheetHistory& history() const { return history_; }
  const RecoveryStore& store() const { return store_; }

 private:
  SheetDocument document();
  FileSystem& fileSystem() { return service_->fileSystem(); }
  void writeRecoveryFile(Durability durability);

  // The settings saved with the sheet, as the history keeps them: the
  // native file's settings section.
  class SettingsText : public SavedSettings {
   public:
    explicit SettingsText(SheetSettings& settings) : settings_(settings) {}
    std::string text() const override { return formatSettingsSection(settings_); }
    void restore(std::string_view text) override { restoreSettingsSection(text, settings_); }
    SheetSettings& settings() { return settings_; }

   private:
    SheetSettings& settings_;
  };

  Ui& ui_;
  FileState& files_;
  SettingsText settings_;
  std::unique_ptr<FileService>& service_;
  SheetHistory history_;
  RecoveryStore store_;
  // No place for the recovery file was found, although one is kept.
  bool noPlace_ = false;
  // The recovery file may not hold the sheet as it stands.
  bool pending_ = false;
  bool reported_ = false;
  std::chrono::steady_clock::time_point lastSynced_{};
};

}  // namespace tg
