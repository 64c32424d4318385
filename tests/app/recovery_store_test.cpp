#include "app/recovery_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "files/temp_dir.h"
#include "platform/failure.h"
#include "support/failure_checks.h"
#include "support/faulty_file_system.h"
#include "support/scratch_scenario.h"
#include "support/settings_records.h"

namespace tg {
namespace {

using testing::failureOf;
using testing::openDescriptors;
using testing::TempDir;

// Process ids no process has (beyond the kernel's largest).
constexpr long kGone = 999999991, kGoneToo = 999999992;

std::string recoveryBytes(const std::string& name, int minute) {
  Sheet sheet;
  clearSheet(sheet);
  sheet.text(0, 0) = "     " + name.substr(0, 5);
  testing::SettingsRecords none;
  return formatRecoveryFile(sheet, {}, none.settings, {name, {2027, 3, 1, 14, minute, 0}});
}

class RecoveryStoreTest : public ::testing::Test {
 protected:
  std::string stateDir() const { return (dir / "state" / "thermogrid").string(); }
  std::vector<std::string> stateNames() const { return testing::namesIn(stateDir()); }
  std::string stateFile(const std::string& name) const { return dir.read("state/thermogrid/" + name); }

  TempDir dir;
  FaultyFileSystem files{std::make_unique<PosixFileSystem>()};
};

TEST(RecoveryDirectory, FromTheEnvironment) {
  struct Case {
    const char *xdg, *home, *expected;
  } cases[] = {
      {"/var/state", "/home/j", "/var/state/thermogrid"},
      {"/var/state/", "/home/j", "/var/state/thermogrid"},
      {nullptr, "/home/j", "/home/j/.local/state/thermogrid"},
      {"", "/home/j", "/home/j/.local/state/thermogrid"},
      {"relative/state", "/home/j", "/home/j/.local/state/thermogrid"},  // not absolute: not taken
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(recoveryDirectoryFor(c.xdg, c.home), c.expected);
  }
}

TEST_F(RecoveryStoreTest, TheFirstWriteMakesThePrivateDirectory) {
  RecoveryStore store(stateDir(), 4711);
  store.write(files, "the sheet", Durability::Unsynced);
  EXPECT_EQ(store.path(), stateDir() + "/recovery-4711.TG1");
  EXPECT_EQ(stateFile("recovery-4711.TG1"), "the sheet");
  const auto perms = std::filesystem::status(stateDir()).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
  store.remove(files);
  EXPECT_TRUE(stateNames().empty());
  store.remove(files);  // nothing there: nothing to say
}

TEST_F(RecoveryStoreTest, ADirectoryThatCannotBeMadeFails) {
  dir.write("state", "a file where the directory would be");
  RecoveryStore store(stateDir(), 4711);
  EXPECT_EQ(failureOf([&] { store.write(files, "the sheet", Durability::Unsynced); }), kPathFileAccess);
}

// Every call of a recovery write fails in turn, once and from then on:
// afterwards the last recovery file is whole or the new one complete, and
// no temporary file is left.
TEST_F(RecoveryStoreTest, AWriteNeverLosesTheLastRecoveryFile) {
  const std::string oldBytes = recoveryBytes("OLD", 1), newBytes = recoveryBytes("NEW", 2);
  RecoveryStore store(stateDir(), 4711);
  const int fdsBefore = openDescriptors();
  for (const InjectedFault& f : kWriteFaults) {
    for (Durability durability : {Durability::Synced, Durability::Unsynced}) {
      for (bool persistent : {false, true}) {
        for (bool oldExists : {true, false}) {
          for (int n = 1;; ++n) {
            SCOPED_TRACE(::testing::Message()
                         << "op " << static_cast<int>(f.op) << " errno " << f.err << " call " << n
                         << (persistent ? " persistent" : " once") << (oldExists ? "" : " first write")
                         << (durability == Durability::Synced ? " synced" : " unsynced"));
            std::filesystem::remove_all(dir / "state");
            if (oldExists) dir.write("state/thermogrid/recovery-4711.TG1", oldBytes);
            files.failOn(f.op, n, f.err, persistent);
            const int code = failureOf([&] { store.write(files, newBytes, durability); });
            files.clearFaults();
            if (!files.faultHit()) {
              EXPECT_EQ(code, 0);
              EXPECT_EQ(stateFile("recovery-4711.TG1"), newBytes);
              EXPECT_EQ(stateNames(), std::vector<std::string>{"recovery-4711.TG1"});
              break;
            }
            EXPECT_EQ(code, fileErrorCode(f.err));
            if (oldExists) {
              EXPECT_EQ(stateFile("recovery-4711.TG1"), oldBytes);
              EXPECT_EQ(stateNames(), std::vector<std::string>{"recovery-4711.TG1"});
            } else {
              EXPECT_TRUE(stateNames().empty());
            }
            ASSERT_LT(n, 10);
          }
        }
      }
    }
  }
  EXPECT_EQ(openDescriptors(), fdsBefore);
}

TEST_F(RecoveryStoreTest, AnUnsyncedWriteNeverSyncs) {
  RecoveryStore store(stateDir(), 4711);
  files.failOn(FileOp::Sync, 1, EIO, true);
  store.write(files, "the sheet", Durability::Unsynced);
  EXPECT_FALSE(files.faultHit());
  EXPECT_EQ(failureOf([&] { store.write(files, "the sheet", Durability::Synced); }), kDiskNotReady);
  EXPECT_TRUE(files.faultHit());
}

TEST_F(RecoveryStoreTest, FilesOfProgramsNoLongerRunningAreFoundNewestFirst) {
  const long running = ::getpid();  // this test: a program still running
  dir.write("state/thermogrid/recovery-" + std::to_string(kGone) + ".TG1", recoveryBytes("C:\\OLDER.TG1", 1));
  dir.write("state/thermogrid/recovery-" + std::to_string(kGoneToo) + ".TG1", recoveryBytes("C:\\NEWER.TG1", 9));
  dir.write("state/thermogrid/recovery-" + std::to_string(running) + ".TG1", recoveryBytes("C:\\LIVE.TG1", 5));
  dir.write("state/thermogrid/recovery-4711.TG1", recoveryBytes("C:\\BEFOREBOOT.TG1", 3));
  dir.write("state/thermogrid/recovery-12.TG1", "THERMOGRID, 1.1 \r\n");  // no recovery file
  dir.write("state/thermogrid/notes.txt", "something else");
  // This program's own id: from a program that ran before a restart.
  RecoveryStore store(stateDir(), 4711);
  std::vector<std::string> found;
  for (const LeftBehind& file : store.leftBehind(files)) found.push_back(file.header.fileName);
  EXPECT_EQ(found, (std::vector<std::string>{"C:\\NEWER.TG1", "C:\\BEFOREBOOT.TG1", "C:\\OLDER.TG1"}));
  EXPECT_TRUE(RecoveryStore((dir / "none").string(), 4711).leftBehind(files).empty());
}

TEST_F(RecoveryStoreTest, AFileLeftBehindIsAdoptedOrKeptAside) {
  const std::string older = recoveryBytes("C:\\DATA\\PLANT.TG1", 5);
  const std::string goneName = "recovery-" + std::to_string(kGone) + ".TG1";
  dir.write("state/thermogrid/" + goneName, older);
  RecoveryStore store(stateDir(), 4711);
  std::vector<LeftBehind> found = store.leftBehind(files);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].bytes, older);

  const std::string kept = store.keepAside(files, found[0]);
  EXPECT_EQ(kept, stateDir() + "/PLANT-2027-03-01-1405.TG1");
  EXPECT_EQ(stateFile("PLANT-2027-03-01-1405.TG1"), older);
  EXPECT_TRUE(store.leftBehind(files).empty());  // kept aside, no longer offered

  // A second one of the same name and minute takes the next free name.
  dir.write("state/thermogrid/" + goneName, older);
  EXPECT_EQ(store.keepAside(files, store.leftBehind(files).at(0)), stateDir() + "/PLANT-2027-03-01-1405-2.TG1");

  dir.write("state/thermogrid/" + goneName, recoveryBytes("", 7));
  EXPECT_EQ(store.keepAside(files, store.leftBehind(files).at(0)), stateDir() + "/UNNAMED-2027-03-01-1407.TG1");

  dir.write("state/thermogrid/" + goneName, older);
  store.adopt(files, store.leftBehind(files).at(0));
  EXPECT_EQ(stateFile("recovery-4711.TG1"), older);
  EXPECT_FALSE(dir.exists("state/thermogrid/" + goneName));
}

}  // namespace
}  // namespace tg
