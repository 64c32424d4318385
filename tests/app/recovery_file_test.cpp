// The recovery file as the program keeps it, on the headless platform: when
// it is written and removed, what a new start offers, and a directory that
// cannot be written. Time passes only where the script waits (pushIdle), as
// the key reader finds no key waiting only then.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/recovery_file.h"
#include "support/scratch_scenario.h"
#include "graph/graph_series.h"
#include "support/settings_records.h"

namespace tg {
namespace {

using testing::namesIn;
using testing::press;
using testing::pressThenPause;
using testing::Scenario;

constexpr long kGone = 999999991;  // no process has this id

class RecoveryFileTest : public testing::ScratchDirectoryTest {
 protected:
  std::string stateDir() const { return (dir / "state" / "thermogrid").string(); }
  std::string ours() const { return "state/thermogrid/recovery-" + std::to_string(::getpid()) + ".TG1"; }
  Options options(const std::string& recoveryDirectory) const {
    Options o = scratchOptions();
    o.recovery = true;
    o.recoveryDirectory = recoveryDirectory;
    return o;
  }
  Scenario& startKeeping(const std::string& recoveryDirectory) {
    return ScratchDirectoryTest::start(options(recoveryDirectory));
  }
  Scenario& start() { return startKeeping(stateDir()); }
  std::vector<std::string> stateNames() const { return namesIn(stateDir()); }
};

TEST_F(RecoveryFileTest, IsWrittenWhenNoKeyIsWaitingAfterAChange) {
  Scenario& s = start();
  // Keys typed ahead: nothing is written between them.
  press(s, {"5", "Enter", "Down", "6", "Enter"});
  EXPECT_FALSE(dir.exists(ours()));
  s.platform.pushIdle(1);
  s.run();
  ASSERT_TRUE(dir.exists(ours()));
  const std::string bytes = dir.read(ours());
  const std::optional<RecoveryHeader> header = readRecoveryHeader(bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->fileName, "");
  EXPECT_EQ(header->changed.year, 1991);
  EXPECT_NE(bytes.find("         6"), std::string::npos);
  EXPECT_EQ(stateNames().size(), 1u);  // no temporary file left
}

TEST_F(RecoveryFileTest, NotWhileAnEntryIsTyped) {
  Scenario& s = start();
  s.keys({"1", "2"});
  s.platform.pushIdle(3);
  s.keys({"3"});
  s.platform.pushIdle(3);
  s.keys({"Enter"});
  s.run();
  EXPECT_FALSE(dir.exists(ours()));
  s.platform.pushIdle(1);
  s.run();
  EXPECT_NE(dir.read(ours()).find("       123"), std::string::npos);
}

TEST_F(RecoveryFileTest, NoChangeWritesNothing) {
  Scenario& s = start();
  press(s, {"Down", "Right", "F5", "Backspace", "Backspace", "C40", "Enter", "/", "Esc", "F9"});
  s.platform.pushIdle(2);
  s.run();
  EXPECT_TRUE(stateNames().empty());
}

TEST_F(RecoveryFileTest, GoesWithASaveAndComesBackWithTheNextChange) {
  Scenario& s = start();
  pressThenPause(s, {"5", "Enter"});
  ASSERT_TRUE(dir.exists(ours()));
  press(s, {"/", "F", "S", "PLANT", "Enter"});
  EXPECT_FALSE(dir.exists(ours()));
  pressThenPause(s, {"Ctrl-Z"});
  ASSERT_TRUE(dir.exists(ours()));
  EXPECT_EQ(readRecoveryHeader(dir.read(ours()))->fileName, "PLANT.TG1");
  // Redone back to the saved state: nothing to recover.
  pressThenPause(s, {"Ctrl-Y"});
  EXPECT_FALSE(dir.exists(ours()));
}

TEST_F(RecoveryFileTest, TheExitQuestionRemovesItAndOtherEndsKeepItCurrent) {
  Scenario& s = start();
  pressThenPause(s, {"5", "Enter"});
  ASSERT_TRUE(dir.exists(ours()));
  s.keys({"Shift-F10", "Y"});
  EXPECT_EQ(s.run(), 0);
  EXPECT_FALSE(dir.exists(ours()));

  // A signal's end comes at a wait for a key, maybe before the file was
  // brought up to date: it is written on the way out.
  Scenario& signalled = start();
  press(signalled, {"7", "Enter"});
  EXPECT_FALSE(dir.exists(ours()));
  signalled.program.keeper.programEnds(false);
  EXPECT_NE(dir.read(ours()).find("         7"), std::string::npos);
}

TEST_F(RecoveryFileTest, ANewStartOffersTheSheetOfAProgramThatDied) {
  Sheet left;
  clearSheet(left);
  left.text(2, 1) = "      1200";
  left.formula(3, 1) = "+B2*2";
  left.text(3, 1) = "      2400";
  left.coverCell(3, 1);
  testing::SettingsRecords records;
  records.graphs.graphs[0].y = rangeOf(CellBlock{2, 1, 3, 1});
  records.print.printTitle = "HEAT BALANCE";
  dir.write("state/thermogrid/recovery-" + std::to_string(kGone) + ".TG1",
            formatRecoveryFile(left, {3, 1, 0, 0}, records.settings, {"C:\\PLANT.TG1", {2027, 3, 1, 14, 5, 9}}));
  dir.write("OTHER.TG1", "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n-10           ,-10 \r\n");

  Options withFile = options(stateDir());
  withFile.file = "OTHER.TG1";
  Scenario asked(withFile);
  EXPECT_FALSE(asked.start());
  EXPECT_EQ(asked.program.ui.console.shownPage(), 1);
  EXPECT_EQ(asked.text(20, 3, 70), " Recover the unsaved sheet C:\\PLANT.TG1 of 03-01-2027 14:05? (Y/N)    ");
  EXPECT_EQ(asked.platform.tones().back(), std::make_pair(200, 2));

  // Y: the sheet is back, unsaved, under its name; the command line's FILE
  // would replace it and is not retrieved.
  Scenario yes(withFile);
  yes.keys({"Y", "Space"});
  EXPECT_FALSE(yes.start());
  EXPECT_EQ(yes.sheet().text(3, 1), "      2400");
  EXPECT_EQ(yes.sheet().formula(3, 1), "+B2*2");
  EXPECT_EQ(yes.view().cursorRow, 3);
  EXPECT_EQ(yes.program.files.currentFileName, "C:\\PLANT.TG1");
  EXPECT_EQ(yes.program.printSettings.printTitle, "HEAT BALANCE");
  EXPECT_TRUE(yes.program.graphs.graphs[0].defined());
  EXPECT_TRUE(yes.program.keeper.unsaved());
  EXPECT_EQ(yes.text(3, 56, 1), "*");
  EXPECT_EQ(yes.text(3, 50, 6), "RECALC");  // values typed before the end may await F9
  // The file is this program's now, and not offered again.
  EXPECT_EQ(stateNames(), std::vector<std::string>{"recovery-" + std::to_string(::getpid()) + ".TG1"});
  press(yes, {"Ctrl-Z"});
  EXPECT_EQ(yes.sheet().text(3, 1), kBlankCellText);  // taking it up is a step too
}

TEST_F(RecoveryFileTest, NoKeepsTheFileAsideAndSaysWhere) {
  Sheet left;
  clearSheet(left);
  left.text(0, 0) = "     Steam";
  testing::SettingsRecords none;
  const std::string bytes = formatRecoveryFile(left, {}, none.settings, {"C:\\PLANT.TG1", {2027, 3, 1, 14, 5, 9}});
  dir.write("state/thermogrid/recovery-" + std::to_string(kGone) + ".TG1", bytes);
  Scenario& s = start();
  s.keys({"N"});
  EXPECT_FALSE(s.start());
  EXPECT_EQ(stateNames(), std::vector<std::string>{"PLANT-2027-03-01-1405.TG1"});
  EXPECT_EQ(dir.read("state/thermogrid/PLANT-2027-03-01-1405.TG1"), bytes);
  // The path in full, or as much of its end as the banner holds.
  const std::string kept = stateDir() + "/PLANT-2027-03-01-1405.TG1";
  const std::string shown = s.text(21, 3, 76);
  EXPECT_EQ(shown.substr(0, 9), " Kept as ");
  const std::string tail = kept.size() <= 66 ? kept : kept.substr(kept.size() - 63);
  EXPECT_NE(shown.find(tail), std::string::npos) << shown;
  EXPECT_EQ(s.sheet().text(0, 0), kBlankCellText);
  EXPECT_FALSE(s.program.keeper.unsaved());

  // Esc decides later: the file stays where it is, for the next start.
  dir.write("state/thermogrid/recovery-" + std::to_string(kGone) + ".TG1", bytes);
  Scenario& later = start();
  later.keys({"Esc"});
  EXPECT_FALSE(later.start());
  EXPECT_TRUE(dir.exists("state/thermogrid/recovery-" + std::to_string(kGone) + ".TG1"));
}

TEST_F(RecoveryFileTest, ADirectoryThatCannotBeWrittenIsToldOnce) {
  dir.write("state", "a file where the directory would be");
  Scenario& s = start();
  pressThenPause(s, {"5", "Enter"});
  EXPECT_EQ(s.text(3, 1, 21), " No recovery file in ");
  EXPECT_EQ(s.foreground(3, 2), 14);
  EXPECT_EQ(s.background(3, 2), 4);
  EXPECT_EQ(s.text(3, 49, 1), " ");
  // The program goes on, and says it no more.
  pressThenPause(s, {"Down", "6", "Enter"});
  EXPECT_EQ(s.text(3, 1, 21), std::string(21, ' '));
  EXPECT_EQ(s.sheet().text(1, 0), "         6");

  // No place at all (no HOME): told once too.
  Scenario& nowhere = startKeeping("");
  pressThenPause(nowhere, {"5", "Enter"});
  EXPECT_EQ(nowhere.text(3, 1, 35), " No recovery file: HOME is not set ");
}

}  // namespace
}  // namespace tg
