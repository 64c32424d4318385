#include "input/key_reader.h"

#include <chrono>

#include "platform/clock_text.h"
#include "ui/colours.h"

namespace tg {

namespace {

constexpr auto kClockPoll = std::chrono::milliseconds(250);

// The exit question asked while the terminal is too small to show the
// page: asked on the page the program is writing to, which the terminal
// then shows in its request, and taken off again on no, with the page and
// the key state as they were, so that the wait it broke into goes on.
void exitFromHiddenPage(Ui& ui) {
  const Console before = ui.console;
  const KeyState keys = ui.keys;
  struct QuestionOpen {
    Platform& platform;
    explicit QuestionOpen(Platform& p) : platform(p) { platform.setExitQuestionOpen(true); }
    ~QuestionOpen() { platform.setExitQuestionOpen(false); }
  } open(ui.platform);
  ui.console.setShownPage(ui.console.activePage());
  ui.exitQuestion();
  ui.console.restore(before);
  ui.keys = keys;
}

// Every wait for a key goes through here.
std::optional<KeyEvent> awaitKey(Ui& ui, std::chrono::milliseconds timeout) {
  for (;;) {
    std::optional<KeyEvent> key = ui.platform.waitKey(timeout);
    if (!key || *key != keys::ExitRequest) return key;
    exitFromHiddenPage(ui);
  }
}

// The recalculation status at row 3, column 50: "RECALC" while one is
// needed; after one, ten blanks over the place where it stood; otherwise
// nothing, so that a message reaching past column 50 (a formula error's, a
// retrieve's) stays whole while the key is awaited.
void showRecalcStatus(Console& con, RecalcStatus status) {
  if (status == RecalcStatus::Needed) con.writeAt(3, 50, "RECALC");
  if (status == RecalcStatus::Done) con.writeAt(3, 50, kBlankCellText);
}

// The unsaved mark at row 3, column 56: "*" while the sheet holds changes
// that no file has. A mark no longer true is taken away, but nothing else
// there is written over.
void showUnsavedMark(Ui& ui) {
  Console& con = ui.console;
  if (ui.record->unsaved()) {
    con.writeAt(3, kUnsavedMarkColumn, "*");
  } else if (con.cellAt(3, kUnsavedMarkColumn).ch == '*') {
    con.writeAt(3, kUnsavedMarkColumn, " ");
  }
}

// Fills the key state from one event.
void storeKey(KeyState& k, KeyEvent key, int letterShift) {
  k.key = key;
  // With a shift of 32, 'a' (97) becomes 'A' (65). Every code above 96 is shifted, so '{' (123)
  // becomes '['; k.key keeps the code unshifted.
  k.letter = key.extended ? '\0' : static_cast<char>(key.code > 96 ? key.code - letterShift : key.code);
}

const KeyState& readKeyShifted(Ui& ui, int letterShift) {
  ui.keys = {};
  Console& con = ui.console;
  con.setColour(colours::kPlain);
  showRecalcStatus(con, ui.sheet.recalcStatus);
  showUnsavedMark(ui);
  con.locate(3, 58);
  con.print(dateText(ui.platform.now()));
  showFormulation(ui);
  // Keys typed ahead come first; the program's own work (the recovery
  // file) waits until none is left.
  if (ui.record->wantsIdleTime()) {
    if (auto key = awaitKey(ui, std::chrono::milliseconds(0))) {
      storeKey(ui.keys, *key, letterShift);
      return ui.keys;
    }
    ui.record->idle();
    con.setColour(colours::kPlain);
    con.locate(3, 68);
  }
  // The clock ticks only here, while the reader waits.
  int shownSecond = -1;
  for (;;) {
    if (auto key = awaitKey(ui, kClockPoll)) {
      storeKey(ui.keys, *key, letterShift);
      return ui.keys;
    }
    ClockReading now = ui.platform.now();
    if (now.second != shownSecond) {
      shownSecond = now.second;
      showClock(ui);
    }
  }
}

}  // namespace

const KeyState& readKey(Ui& ui) { return readKeyShifted(ui, 0); }
const KeyState& readKeyUpper(Ui& ui) { return readKeyShifted(ui, 32); }

void showFormulation(Ui& ui) {
  Console& con = ui.console;
  if (ui.sheet.steamFormulation == SteamFormulation::If97) {
    con.writeAt(3, kFormulationColumn, "IF97");
  } else if (con.rowText(3).substr(kFormulationColumn - 1, 4) == "IF97") {
    // Blanked only where it was shown: a 1969 sheet's row 3 stays as it was.
    con.writeAt(3, kFormulationColumn, "    ");
  }
}

void showClock(Ui& ui) { ui.console.writeAt(3, 72, timeText(ui.platform.now())); }

KeyEvent waitForKey(Ui& ui) {
  for (;;) {
    if (auto key = awaitKey(ui, std::chrono::milliseconds(1000))) return *key;
  }
}

}  // namespace tg
