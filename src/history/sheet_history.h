// Undo and redo of the commands' changes to the sheet, and whether the sheet
// holds changes that no file has. The terminal UI names each step and shows
// what undo and redo did; the app records a step after every command.
//
// A command's change is found by comparing the sheet with a copy of it as
// last recorded (the baseline): only the cells that differ are kept, so a
// step costs what it changed. A step keeps its cells on one side only, the
// side that is not in the sheet: before the command while the step is done,
// after it once undone; undo and redo swap them with the sheet's. The
// extents, recalculation status and order, cursor and window are kept on
// both sides; the file name and the settings saved with the sheet when the
// command changed them, one side only, as the cells.
//
// What counts as a change is what a save would write differently, or what
// the formulas compute with: cells, the recalculation order, the steam
// formulation, the saved settings. A change of the extents, the
// status or the file name alone, and the marks that drawing leaves in cells
// (cell_display.h), are taken into the baseline without a step.
//
// Unsaved changes: every state of the content has a number; a save or a
// retrieve marks that number with the file's name, and the sheet holds
// unsaved changes while its number is not marked with its file's name, so
// undoing back to the saved state clears them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/cell_names.h"
#include "sheet/sheet.h"
#include "sheet/sheet_view.h"

namespace tg {

// The settings a native file keeps with the sheet, as a step keeps them:
// their text, and the settings set back from a text it gave.
class SavedSettings {
 public:
  virtual ~SavedSettings() = default;
  virtual std::string text() const = 0;
  virtual void restore(std::string_view text) = 0;
};

// The records a step changes, as the program holds them.
struct SheetDocument {
  Sheet& sheet;
  SheetView& view;
  std::string& fileName;
  SavedSettings* settings = nullptr;  // none: only the cells and the sheet's own fields
};

// What an undo or a redo did: the step's name and the cells it changed, in
// row-major order.
struct StepTaken {
  std::string name;
  std::vector<CellRef> cells;
};

class SheetHistory {
 public:
  // At least this many steps are kept whatever they cost; more while the
  // steps take less than kMemoryBudget, up to kMaxSteps.
  static constexpr std::size_t kMinSteps = 100;
  static constexpr std::size_t kMaxSteps = 1000;
  static constexpr std::size_t kMemoryBudget = std::size_t{16} << 20;

  // The document as it stands is the first state: nothing to undo, and
  // saved under its file name.
  explicit SheetHistory(const SheetDocument& document);

  // A command starts from this cursor and window (undo goes back to them).
  void commandStarts(const SheetView& view) { startView_ = view; }

  // A command has ended: its change, if it made one, becomes the step
  // `name` and the steps undone before it are forgotten. True when a step
  // was recorded; any change at all is taken into the baseline. A command
  // without a name (help, Go To, a menu left with Esc) changes nothing of
  // its own: what differs is taken in as it stands, without a step.
  bool record(SheetDocument& document, std::string_view name);
  // The last step done, or undone, taken back; nothing when there is none.
  std::optional<StepTaken> undo(SheetDocument& document);
  std::optional<StepTaken> redo(SheetDocument& document);

  // The sheet as it stands is what the file of this name holds (after a
  // save or a retrieve).
  void markFile(const std::string& fileName);
  // No content is saved under this name any more (its file was erased).
  void forgetFile(const std::string& fileName);
  // Whether the sheet holds changes that the file of its name does not.
  bool unsaved(const std::string& fileName) const;

  std::size_t undoCount() const { return done_.size(); }
  std::size_t redoCount() const { return undone_.size(); }
  // The bytes the kept steps take (their cells, names and texts).
  std::size_t stepBytes() const { return stepBytes_; }

 private:
  // The sheet's own fields besides its cells.
  struct SheetFields {
    std::int16_t usedLastRow = 0, usedLastCol = 0;
    RecalcStatus recalcStatus = RecalcStatus::None;
    std::int16_t recalcOrder = 1;
    SteamFormulation steamFormulation = SteamFormulation::Equation1969;
    bool operator==(const SheetFields&) const = default;
    // The fields a command changes as settings of the sheet, not as
    // side effects: the recalculation order and the steam formulation.
    bool sameSettings(const SheetFields& o) const {
      return recalcOrder == o.recalcOrder && steamFormulation == o.steamFormulation;
    }
  };
  struct Step {
    std::string name;
    std::vector<std::uint16_t> cells;  // cell indices, row-major
    std::string packed;                // their texts, formulas, attributes on the side not in the sheet
    SheetFields fieldsBefore, fieldsAfter;
    SheetView viewBefore, viewAfter;
    std::optional<std::string> fileName;  // the side not in the program, when the step changed it
    std::optional<std::string> settings;  // likewise
    std::uint64_t contentBefore = 0, contentAfter = 0;
    std::size_t bytes() const;
  };

  static SheetFields fieldsOf(const Sheet& sheet);
  static void setFields(Sheet& sheet, const SheetFields& fields);
  // Swaps the step's side with the document's and brings the baseline to
  // the document; `forward` is a redo.
  StepTaken apply(Step& step, SheetDocument& document, bool forward);
  // The last step of `from`, applied, goes to the end of `to`.
  std::optional<StepTaken> takeStep(std::deque<Step>& from, std::deque<Step>& to, SheetDocument& document,
                                    bool forward);
  void keepWithinBounds();

  Sheet baseline_;
  std::string baselineFileName_;
  std::string baselineSettings_;
  SheetView startView_;
  std::deque<Step> done_;
  std::deque<Step> undone_;  // the last undone at the back
  std::size_t stepBytes_ = 0;
  std::uint64_t content_ = 0;      // the number of the content as it stands
  std::uint64_t lastContent_ = 0;  // the highest number given
  std::vector<std::pair<std::uint64_t, std::string>> savedAs_;  // content numbers marked with file names
};

}  // namespace tg
