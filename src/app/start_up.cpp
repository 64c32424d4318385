#include "app/start_up.h"

#include "app/main_loop.h"
#include "input/key_reader.h"
#include "input/question.h"
#include "input/row_message.h"
#include "menus/file_menu.h"
#include "platform/clock_text.h"
#include "platform/failure.h"
#include "screen/draw.h"
#include "sheet/number_text.h"
#include "ui/colours.h"

namespace tg {

namespace {

constexpr int kNoColourStatus = 1;

void showBanner(Console& con, float version) {
  con.clearAll();
  con.setActivePage(1);
  con.setShownPage(1);
  con.setCursorVisible(false);
  con.setColour(colours::kBanner);
  con.clearPage();
  const std::string across(76, '\xCD');
  con.writeAt(1, 1, " \xC9" + across + "\xBB ");
  for (int row = 2; row <= 24; ++row) con.writeAt(row, 1, " \xBA" + std::string(76, ' ') + "\xBA ");
  con.writeAt(25, 1, " \xC8" + across + "\xBC ");
  con.writeAt(6, 26, "T H E R M O G R I D");
  con.writeAt(14, 30, "Version" + printedNumber(version));
  con.setColour(colours::kBannerNote);
  con.writeAt(18, 25, "-- INITIALIZATION --");
}

// Rows of the banner's frame for the recovery question and its answer.
constexpr int kRecoveryQuestionRow = 20;
constexpr int kRecoveryAnswerRow = 21;
constexpr std::size_t kBannerInside = 76;

void writeOnBanner(Console& con, int row, const std::string& text, ColourPair colour) {
  con.setActivePage(1);
  con.setColour(colours::kBanner);
  con.writeAt(row, 3, std::string(kBannerInside, ' '));
  con.setColour(colour);
  con.writeAt(row, 3, text.substr(0, kBannerInside));
  con.setActivePage(0);
}

std::string recoveryQuestion(const LeftBehind& file) {
  const ClockReading& t = file.header.changed;
  const std::string when = " of " + dateText(t) + " " + timeText(t).substr(0, 5) + "? (Y/N) ";
  const std::string start = " Recover the unsaved sheet";
  if (file.header.fileName.empty()) return start + when;
  return start + " " + shortenedFromLeft(file.header.fileName, kBannerInside - start.size() - 1 - when.size()) +
         when;
}

// Before the banner's key: the sheet of each program that ended without
// its exit question is offered, the newest first. Y takes it up, and the
// others wait for the next start; N moves it aside and says where; Esc
// leaves it for the next start. True when a sheet was taken up.
bool offerRecovery(Program& p) {
  Console& con = p.ui.console;
  for (const LeftBehind& file : p.keeper.leftBehind()) {
    const std::optional<char> answer = askLetter(p.ui, {[&] {
      p.ui.errorTone();
      writeOnBanner(con, kRecoveryQuestionRow, recoveryQuestion(file), colours::kMessage);
    }, "YN"});
    writeOnBanner(con, kRecoveryQuestionRow, "", colours::kBanner);
    if (answer == 'Y') {
      p.keeper.recover(file);
      redrawScreen(p.ui);
      writeOnBanner(con, kRecoveryAnswerRow, " Recovered: the sheet is not saved yet", colours::kBannerNote);
      return true;
    }
    if (!answer) continue;
    try {
      const std::string kept = p.keeper.keepAside(file);
      writeOnBanner(con, kRecoveryAnswerRow, " Kept as " + shortenedFromLeft(kept, kBannerInside - 10),
                    colours::kBannerNote);
    } catch (const Failure&) {
      writeOnBanner(con, kRecoveryAnswerRow, " Could not be moved: it stays, for the next start",
                    colours::kBannerNote);
    }
  }
  return false;
}

}  // namespace

int startUp(Program& p) {
  if (!p.platform.colourDisplay()) {
    p.platform.reportFatal("This program needs a Color Monitor");
    return kNoColourStatus;
  }
  try {
    Console& con = p.ui.console;
    showBanner(con, kProgramVersion);
    p.sheet.usedLastRow = kMaxRow;
    p.sheet.usedLastCol = kMaxCol;
    clearSheet(p.sheet);

    con.setActivePage(0);
    redrawScreen(p.ui);
    p.ui.screen.cursorCellSnapshot = std::string(11, ' ');

    // The key note takes the background the drawing left.
    const ColourPair drawn{con.foreground(), con.background()};
    const bool recovered = offerRecovery(p);
    con.setActivePage(1);
    con.setCursorVisible(false);
    con.setColour(drawn);
    con.setForeground(colours::kBannerKeyNote);
    con.writeAt(18, 21, " Press any key to continue ...");
    con.setActivePage(0);
    readKey(p.ui);
    con.setShownPage(0);

    // A sheet taken up again is the one the user goes on with; FILE would
    // replace it.
    if (!p.options.file.empty() && !recovered) {
      try {
        retrieveStartFile(p.ui, p.files, *p.fileService, p.settings, p.options.file);
      } catch (const Failure& f) {
        generalErrorHandler(p, f.number());
      }
    }
    if (p.options.steam) p.sheet.steamFormulation = *p.options.steam;
    mainLoop(p);
  } catch (const ProgramExit& exit) {
    // A signal's way out goes on to main, which dies of it once the
    // terminal is back; the sheet is still here until then.
    if (exit.signal != 0) throw;
    return exit.status;
  }
  return 0;
}

}  // namespace tg
