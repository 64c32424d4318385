// A save keeps the file it replaces: its permission bits whatever the
// umask, its owner and group where the process may, a symbolic link as a
// link (its target replaced), a file of several names as one file that
// every name sees anew. Each road is proved with counted faults, and with
// kills at every step of the save in a forked child.
#include "platform/temporary_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "files/temp_dir.h"
#include "support/failure_checks.h"
#include "platform/failure.h"
#include "platform/file_service.h"
#include "support/faulty_file_system.h"
#include "support/file_service_fixture.h"
#include "support/unprivileged.h"

namespace tg {
namespace {

using testing::failureOf;
using testing::openDescriptors;
using testing::TempDir;

struct stat statOf(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

unsigned modeOf(const std::filesystem::path& path) { return statOf(path).st_mode & 07777; }

// Sets the umask for a scope.
class UmaskGuard {
 public:
  explicit UmaskGuard(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskGuard() { ::umask(old_); }

 private:
  mode_t old_;
};

using SaveKeepsTheFileTest = testing::FileServiceFixture;

// ---- Permission bits, owner and group ----

TEST_F(SaveKeepsTheFileTest, PermissionBitsStayWhateverTheUmask) {
  struct Case {
    unsigned mode;
    mode_t umask;
  } cases[] = {
      {0664, 022}, {0600, 022}, {0640, 077}, {0755, 022}, {0666, 027}, {02775, 022}, {0604, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::oct << c.mode << " under umask " << c.umask);
    dir.write("P.TG1", "old");
    ASSERT_EQ(::chmod((dir / "P.TG1").c_str(), c.mode), 0);
    UmaskGuard mask(c.umask);
    files->replaceFile("P.TG1", "new");
    EXPECT_EQ(dir.read("P.TG1"), "new");
    EXPECT_EQ(modeOf(dir / "P.TG1"), c.mode);
  }
  // A new file is made as any new file is, under the umask.
  UmaskGuard mask(027);
  files->replaceFile("NEW.TG1", "new");
  EXPECT_EQ(modeOf(dir / "NEW.TG1"), 0640u);
}

TEST_F(SaveKeepsTheFileTest, OwnerAndGroupStayWhenTheProcessMayGiveThem) {
  if (!testing::runningAsRoot()) GTEST_SKIP() << "only root can make a file of another owner to save";
  dir.write("THEIRS.TG1", "old");
  ASSERT_EQ(::chown((dir / "THEIRS.TG1").c_str(), 4321, 8765), 0);
  ASSERT_EQ(::chmod((dir / "THEIRS.TG1").c_str(), 0640), 0);
  files->replaceFile("THEIRS.TG1", "new");
  const struct stat st = statOf(dir / "THEIRS.TG1");
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.read("THEIRS.TG1"), "new");
}

// An ordinary user saving another's file in a shared directory: the owner
// cannot be kept, the group can where the user belongs to it; a group that
// cannot be kept gets no more than everyone else, and a set-user-ID bit
// goes with the owner.
TEST_F(SaveKeepsTheFileTest, AnOrdinaryUserKeepsWhatItMayAndGivesNoMore) {
  if (!testing::canDropRoot())
    GTEST_SKIP() << "needs root to make another owner's file and then to save it as nobody";
  constexpr gid_t kPlant = 23456;
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  struct Case {
    const char* what;
    unsigned mode;
    bool member;
    gid_t group;
    unsigned kept;
  } cases[] = {
      {"group kept", 0664, true, kPlant, 0664},
      {"group lost", 0664, false, testing::kNoGroup, 0644},
      {"group lost, others may write", 0666, false, testing::kNoGroup, 0666},
      {"set-user-ID goes", 04775, true, kPlant, 0775},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("SHARED.TG1", "old");
    ASSERT_EQ(::chown((dir / "SHARED.TG1").c_str(), 4321, kPlant), 0);
    ASSERT_EQ(::chmod((dir / "SHARED.TG1").c_str(), c.mode), 0);
    const std::vector<gid_t> groups = c.member ? std::vector<gid_t>{kPlant} : std::vector<gid_t>{};
    const int result = testing::runUnprivileged(
        [&] {
          UmaskGuard mask(022);
          return failureOf([&] { files->replaceFile("SHARED.TG1", "new"); });
        },
        groups);
    ASSERT_EQ(result, 0) << "the save failed";
    const struct stat st = statOf(dir / "SHARED.TG1");
    EXPECT_EQ(st.st_uid, testing::kNobody);
    EXPECT_EQ(st.st_gid, c.group);
    EXPECT_EQ(st.st_mode & 07777, c.kept);
    EXPECT_EQ(dir.read("SHARED.TG1"), "new");
    std::filesystem::remove(dir / "SHARED.TG1");
  }
}

// ---- Symbolic links ----

TEST_F(SaveKeepsTheFileTest, ASymbolicLinkStaysALinkAndItsTargetIsReplaced) {
  dir.write("real/S.TG1", "old");
  ::chmod((dir / "real/S.TG1").c_str(), 0640);
  std::filesystem::create_symlink("real/S.TG1", dir / "L.TG1");
  std::filesystem::create_symlink("L.TG1", dir / "CHAIN.TG1");
  std::filesystem::create_symlink(dir / "real/S.TG1", dir / "ABS.TG1");
  std::filesystem::create_symlink("real/NEW.TG1", dir / "DANGLING.TG1");
  struct Case {
    const char* name;
    const char* link;
    const char* target;
  } cases[] = {
      {"L.TG1", "real/S.TG1", "real/S.TG1"},
      {"CHAIN.TG1", "L.TG1", "real/S.TG1"},
      {"ABS.TG1", nullptr, "real/S.TG1"},
      {"DANGLING.TG1", "real/NEW.TG1", "real/NEW.TG1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files->replaceFile(c.name, std::string("through ") + c.name);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / c.name));
    if (c.link) {
      EXPECT_EQ(std::filesystem::read_symlink(dir / c.name), c.link);
    }
    EXPECT_EQ(dir.read(c.target), std::string("through ") + c.name);
  }
  EXPECT_EQ(modeOf(dir / "real/S.TG1"), 0640u);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"ABS.TG1", "CHAIN.TG1", "DANGLING.TG1", "L.TG1", "real"}));
  std::vector<std::string> real;
  for (const auto& e : std::filesystem::directory_iterator(dir / "real")) real.push_back(e.path().filename());
  std::sort(real.begin(), real.end());
  EXPECT_EQ(real, (std::vector<std::string>{"NEW.TG1", "S.TG1"}));  // no temporary file left
}

TEST_F(SaveKeepsTheFileTest, ALinkThatLeadsToItselfIsAFailure) {
  std::filesystem::create_symlink("LOOP.TG1", dir / "LOOP.TG1");
  EXPECT_NE(failureOf([&] { files->replaceFile("LOOP.TG1", "x"); }), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "LOOP.TG1"));
}

// ---- Hard links ----

// The names of one file: after the save they are still one file, the old
// contents or the new ones whole.
struct HardLinks {
  const TempDir& dir;
  bool oneFile() const {
    const struct stat a = statOf(dir / "S.TG1"), b = statOf(dir / "other/T.TG1");
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_nlink == 2;
  }
  // Besides S.TG1, the names in its directory (a copy of the old contents).
  std::vector<std::string> others() const {
    std::vector<std::string> names;
    for (const std::string& name : dir.names())
      if (name != "S.TG1" && name != "other") names.push_back(name);
    return names;
  }
};

TEST_F(SaveKeepsTheFileTest, AFileWithSeveralNamesIsRewrittenForEveryName) {
  dir.write("S.TG1", "the old sheet, longer than the new one");
  ::chmod((dir / "S.TG1").c_str(), 0660);
  std::filesystem::create_directory(dir / "other");
  std::filesystem::create_hard_link(dir / "S.TG1", dir / "other/T.TG1");
  const HardLinks links{dir};
  files->replaceFile("S.TG1", "new");
  EXPECT_EQ(dir.read("S.TG1"), "new");
  EXPECT_EQ(dir.read("other/T.TG1"), "new");
  EXPECT_TRUE(links.oneFile());
  EXPECT_EQ(modeOf(dir / "S.TG1"), 0660u);
  EXPECT_TRUE(links.others().empty());  // the copy is gone
}

// Every call of the save fails in turn, once and from then on: the names
// stay one file, whole with its old or its new contents, or, when even
// putting the old contents back failed, with a whole copy of them beside
// it; nothing else is left, no descriptor stays open.
TEST_F(SaveKeepsTheFileTest, AFileWithSeveralNamesIsNeverLeftWithoutAWholeCopy) {
  const std::string oldBytes(5000, 'o'), newBytes(7000, 'n');
  std::filesystem::create_directory(dir / "other");
  const HardLinks links{dir};
  struct Fault {
    FileOp op;
    int err;
  } faultsToTry[] = {
      {FileOp::Open, EACCES},     {FileOp::Read, EIO},      {FileOp::Write, ENOSPC}, {FileOp::Truncate, EIO},
      {FileOp::Attributes, EPERM}, {FileOp::Sync, EIO},      {FileOp::Close, EDQUOT}, {FileOp::Remove, EACCES},
  };
  const int fdsBefore = openDescriptors();
  for (const Fault& f : faultsToTry) {
    for (bool persistent : {false, true}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE(::testing::Message() << "op " << static_cast<int>(f.op) << " errno " << f.err << " call " << n
                                          << (persistent ? " persistent" : " once"));
        for (const std::string& name : dir.names())
          if (name != "other") std::filesystem::remove(dir / name);
        std::filesystem::remove(dir / "other/T.TG1");
        dir.write("S.TG1", oldBytes);
        std::filesystem::create_hard_link(dir / "S.TG1", dir / "other/T.TG1");
        faults->failOn(f.op, n, f.err, persistent);
        const int code = failureOf([&] { files->replaceFile("S.TG1", newBytes); });
        faults->clearFaults();
        ASSERT_TRUE(links.oneFile());
        const std::string now = dir.read("S.TG1");
        const std::vector<std::string> others = links.others();
        if (!faults->faultHit()) {
          EXPECT_EQ(code, 0);
          EXPECT_EQ(now, newBytes);
          EXPECT_TRUE(others.empty());
          break;
        }
        if (code == 0) {
          // Only the copy's removal failed: the save is whole, the copy
          // of the old contents stays.
          EXPECT_EQ(now, newBytes);
        } else {
          // The open that reads the old contents says no access.
          EXPECT_TRUE(code == fileErrorCode(f.err) || code == readErrorCode(f.err)) << code;
        }
        if (now == oldBytes || (code == 0 && others.empty())) {
          EXPECT_TRUE(others.empty() || (others.size() == 1 && dir.read(others[0]) == oldBytes));
        } else {
          ASSERT_EQ(others.size(), 1u) << "no whole copy beside a damaged file";
          EXPECT_EQ(dir.read(others[0]), oldBytes);
        }
        ASSERT_LT(n, 12);
      }
    }
  }
  EXPECT_EQ(openDescriptors(), fdsBefore);
}

// ---- Kills ----

// A save killed at its every call, in a forked child, until one runs to the
// end: afterwards the file is whole, old or new, or a whole copy of the
// old contents lies beside it; the next save clears the rest away.
class KilledSaveTest : public SaveKeepsTheFileTest {
 protected:
  // Runs the save in a child killed at its nth file call; whether it
  // was killed.
  bool killedAt(int n, const std::string& name, const std::string& bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
      faults->killAt(n);
      ::_exit(failureOf([&] { files->replaceFile(name, bytes); }));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    return WIFSIGNALED(status);
  }
};

TEST_F(KilledSaveTest, AKilledSaveLeavesTheOldFileOrTheNewOne) {
  const std::string oldBytes(5000, 'o'), newBytes(7000, 'n');
  for (bool severalNames : {false, true}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(::testing::Message() << (severalNames ? "hard link" : "one name") << ", killed at call " << n);
      std::filesystem::remove_all(dir / "other");
      for (const std::string& name : dir.names()) std::filesystem::remove(dir / name);
      dir.write("S.TG1", oldBytes);
      if (severalNames) {
        std::filesystem::create_directory(dir / "other");
        std::filesystem::create_hard_link(dir / "S.TG1", dir / "other/T.TG1");
      }
      const bool killed = killedAt(n, "S.TG1", newBytes);
      const std::string now = dir.read("S.TG1");
      std::vector<std::string> others;
      for (const std::string& name : dir.names())
        if (name != "S.TG1" && name != "other") others.push_back(name);
      if (!killed) {
        EXPECT_EQ(now, newBytes);
        EXPECT_TRUE(others.empty());
        break;
      }
      if (now != oldBytes && now != newBytes) {
        ASSERT_TRUE(severalNames) << "a renamed save damaged the file";
        ASSERT_EQ(others.size(), 1u) << "no whole copy beside a damaged file";
        EXPECT_EQ(dir.read(others[0]), oldBytes);
      }
      if (severalNames) {
        EXPECT_EQ(dir.read("other/T.TG1"), now);
      }
      // What the killed save left of its temporary file goes with the next.
      files->replaceFile("S.TG1", "next");
      for (const std::string& name : dir.names())
        EXPECT_TRUE(name == "S.TG1" || name == "other" || name.ends_with(".old")) << name;
      ASSERT_LT(n, 30);
    }
  }
}

}  // namespace
}  // namespace tg
