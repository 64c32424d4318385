#include "platform/file_service.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <filesystem>

#include "files/temp_dir.h"
#include "support/failure_checks.h"
#include "platform/failure.h"
#include "support/faulty_file_system.h"
#include "support/file_service_fixture.h"
#include "support/unprivileged.h"

namespace tg {
namespace {

using testing::CurrentDirectoryGuard;
using testing::failureOf;
using testing::openDescriptors;
using testing::TempDir;

// C: is the scratch directory (given in small letters), D: a directory in it.
class FileServiceTest : public testing::FileServiceFixture {
 protected:
  FileService::DriveMap drives() override { return {{'c', dir.str()}, {'D', (dir / "other").string()}}; }
};

TEST(FileErrorCodes, EachErrnoHasItsNumber) {
  struct Case {
    int err, code;
  } cases[] = {
      {ENOENT, 53}, {ENAMETOOLONG, 64}, {EBADF, 52},   {EACCES, 70}, {EPERM, 70}, {EROFS, 70},  {ENOSPC, 61},
      {EDQUOT, 61}, {EISDIR, 75},       {ENOTDIR, 75}, {EIO, 71},    {ENXIO, 71}, {EINVAL, 57}, {EMFILE, 57},
      {EFBIG, 61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    EXPECT_EQ(fileErrorCode(c.err), c.code);
  }
}

// A file that may not be read is no write-protected disk.
TEST(FileErrorCodes, OpeningToReadWithoutPermissionIsNoAccess) {
  struct Case {
    int err, code;
  } cases[] = {{EACCES, 75}, {EPERM, 75}, {ENOENT, 53}, {EISDIR, 75}, {EIO, 71}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    EXPECT_EQ(readErrorCode(c.err), c.code);
  }
}

TEST(DosPatterns, WildcardsWithoutCase) {
  struct Case {
    const char *name, *pattern;
    bool match;
  } cases[] = {
      {"SHEET.TG1", "*.TG1", true},
      {"sheet.tg1", "*.TG1", true},
      {"SHEET.TG2", "*.TG1", false},
      {"A.B.TG1", "*.TG1", true},
      {"SHEET.TG1", "S?EET.*", true},
      {"SHEET", "*.*", true},
      {"SHEET", "SHEET.*", true},
      {"SHEET", "*.TG1", false},
      {"X.WK1", "?.WK?", true},
      {"XY.WK1", "?.WK?", false},
      {"ANY", "*", true},
      {"", "*", true},
      {"ABC", "A*C*", true},
      {"ABD", "A*C", false},
      {"TG1", "*TG1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.pattern);
    EXPECT_EQ(matchesDosPattern(c.name, c.pattern), c.match);
  }
}

TEST_F(FileServiceTest, DosNamesResolveWhateverTheirCase) {
  dir.write("Data/Sheet.tg1", "x");
  dir.write("other/Note.TXT", "y");
  const std::string root = dir.str();
  struct Case {
    const char* name;
    std::string path;
  } cases[] = {
      {"C:\\DATA\\SHEET.TG1", root + "/Data/Sheet.tg1"},
      {"c:\\data\\sheet.TG1", root + "/Data/Sheet.tg1"},
      {"\\DATA\\SHEET.TG1", root + "/Data/Sheet.tg1"},
      {"DATA\\SHEET.TG1", "Data/Sheet.tg1"},
      {"DATA/SHEET.TG1", "Data/Sheet.tg1"},
      {"D:\\NOTE.TXT", root + "/other/Note.TXT"},
      {"D:NOTE.TXT", root + "/other/Note.TXT"},
      {"C:\\DATA\\\\SHEET.TG1", root + "/Data/Sheet.tg1"},
      {"C:\\DATA\\NEW.TG1", root + "/Data/NEW.TG1"},  // a new file keeps the name as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files->hostPath(c.name, false), c.path);
  }
  EXPECT_EQ(files->hostPath(root + "/Data/Sheet.tg1", true), root + "/Data/Sheet.tg1");
}

TEST_F(FileServiceTest, FailuresOfNamesHaveTheirNumbers) {
  dir.write("Data/Sheet.tg1", "x");
  dir.write("twins/a.tg1", "1");
  dir.write("twins/A.TG1", "2");
  struct Case {
    const char* name;
    std::string dosName;
    int code;
  } cases[] = {
      {"missing file", "C:\\DATA\\NONE.TG1", kFileNotFound},
      {"missing directory", "C:\\NODIR\\X.TG1", kPathNotFound},
      {"file used as a directory", "C:\\DATA\\SHEET.TG1\\X", kPathNotFound},
      {"drive without a mapping", "Q:\\X.TG1", kDiskNotReady},
      {"mapped drive not there", "D:\\X.TG1", kDiskNotReady},
      {"wildcard in a name", "X*.TG1", kBadFileName},
      {"second colon", "C:X:Y", kBadFileName},
      {"colon not after a letter", "1:X", kBadFileName},
      {"control character", "A\tB", kBadFileName},
      {"too long", std::string(300, 'N'), kBadFileName},
      {"two names differ only in case", "TWINS\\a.Tg1", kFileNotFound},
      {"a directory", "DATA", kPathFileAccess},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(failureOf([&] { files->readFile(c.dosName); }), c.code);
  }
  // Exact names are still told apart.
  EXPECT_EQ(files->readFile("TWINS\\a.tg1"), "1");
  EXPECT_EQ(files->readFile("TWINS\\A.TG1"), "2");
}

TEST_F(FileServiceTest, ReadingNeverWritesNorWaits) {
  dir.write("ro.tg1", "read only");
  ::chmod((dir / "ro.tg1").c_str(), 0444);
  EXPECT_EQ(files->readFile("RO.TG1"), "read only");
  ASSERT_EQ(::mkfifo((dir / "pipe.tg1").c_str(), 0644), 0);
  EXPECT_EQ(failureOf([&] { files->readFile("PIPE.TG1"); }), kPathFileAccess);
  EXPECT_EQ(failureOf([&] { files->readFile("NEW.TG1"); }), kFileNotFound);
  EXPECT_FALSE(dir.exists("NEW.TG1"));
}

TEST_F(FileServiceTest, ListsMatchingNamesWithFreeSpace) {
  dir.write("b.tg1", "");
  dir.write("A.TG1", "");
  dir.write("c.wk1", "");
  dir.write(".hidden.tg1", "");
  std::filesystem::create_directory(dir / "Sub.TG1");
  FileListing listing = files->listFiles("*.TG1");
  EXPECT_EQ(listing.names, (std::vector<std::string>{"A.TG1", "b.tg1", "Sub.TG1\\"}));
  EXPECT_GT(listing.freeBytes, 0u);
  EXPECT_EQ(files->listFiles("C:\\*.WK?").names, (std::vector<std::string>{"c.wk1"}));
  EXPECT_EQ(files->listFiles("C:\\").names.size(), 4u);
  EXPECT_EQ(failureOf([&] { files->listFiles("*.PRN"); }), kFileNotFound);
  EXPECT_EQ(failureOf([&] { files->listFiles("NODIR\\*.TG1"); }), kPathNotFound);
  EXPECT_EQ(failureOf([&] { files->listFiles("S*\\*.TG1"); }), kBadFileName);
}

TEST_F(FileServiceTest, PathAndDriveChangeWhereNamesStart) {
  dir.write("Data/in.tg1", "here");
  files->changeDirectory("DATA");
  EXPECT_EQ(files->readFile("IN.TG1"), "here");
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(dir / "Data"));
  files->changeDirectory("");  // nothing to change
  EXPECT_EQ(files->readFile("IN.TG1"), "here");
  EXPECT_EQ(failureOf([&] { files->changeDirectory("C:\\NOWHERE"); }), kPathNotFound);
  EXPECT_EQ(failureOf([&] { files->changeDirectory("Q:\\"); }), kDiskNotReady);

  // A drive keeps a current directory of its own; Drive sets it to the root.
  std::filesystem::create_directories(dir / "other" / "deep");
  dir.write("other/deep/d.tg1", "deep");
  dir.write("other/d.tg1", "top");
  files->changeDirectory("D:\\DEEP");
  EXPECT_EQ(files->readFile("D:D.TG1"), "deep");
  files->selectDriveRoot('d');
  EXPECT_EQ(files->readFile("D:D.TG1"), "top");
  EXPECT_EQ(failureOf([&] { files->selectDriveRoot('Q'); }), kDiskNotReady);
}

TEST_F(FileServiceTest, ReplacingWritesTheWholeFileAndKeepsItsName) {
  dir.write("Sheet.tg1", "old and longer than the new one");
  files->replaceFile("SHEET.TG1", "new");
  EXPECT_EQ(dir.read("Sheet.tg1"), "new");
  files->replaceFile("FRESH.TG1", "fresh");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"FRESH.TG1", "Sheet.tg1"}));
  std::filesystem::create_directory(dir / "ADIR");
  EXPECT_EQ(failureOf([&] { files->replaceFile("ADIR", "x"); }), kPathFileAccess);
  dir.write("locked.tg1", "keep");
  ::chmod((dir / "locked.tg1").c_str(), 0444);
  EXPECT_EQ(failureOf([&] { files->replaceFile("LOCKED.TG1", "x"); }), kPermissionDenied);
  EXPECT_EQ(dir.read("locked.tg1"), "keep");
}

TEST_F(FileServiceTest, RemovingNeedsAnExistingFile) {
  dir.write("Gone.tg1", "");
  files->removeFile("GONE.TG1");
  EXPECT_FALSE(dir.exists("Gone.tg1"));
  EXPECT_EQ(failureOf([&] { files->removeFile("GONE.TG1"); }), kFileNotFound);
}

// Every call of a save fails in turn, once and from then on: afterwards the
// old file is whole or the new one complete, and nothing else is left.
TEST_F(FileServiceTest, ASaveNeverLosesTheOldFile) {
  const std::string oldBytes(5000, 'o'), newBytes(7000, 'n');
  const int fdsBefore = openDescriptors();
  for (const InjectedFault& f : kWriteFaults) {
    for (bool persistent : {false, true}) {
      for (bool oldExists : {true, false}) {
        for (int n = 1;; ++n) {
          SCOPED_TRACE(::testing::Message()
                       << "op " << static_cast<int>(f.op) << " errno " << f.err << " call " << n
                       << (persistent ? " persistent" : " once") << (oldExists ? "" : " new file"));
          std::filesystem::remove(dir / "S.TG1");
          if (oldExists) dir.write("S.TG1", oldBytes);
          faults->failOn(f.op, n, f.err, persistent);
          int code = failureOf([&] { files->replaceFile("S.TG1", newBytes); });
          faults->clearFaults();
          if (!faults->faultHit()) {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(dir.read("S.TG1"), newBytes);
            break;
          }
          EXPECT_EQ(code, fileErrorCode(f.err));
          if (oldExists) {
            EXPECT_EQ(dir.read("S.TG1"), oldBytes);
          } else {
            EXPECT_FALSE(dir.exists("S.TG1"));
          }
          EXPECT_EQ(dir.names(), oldExists ? std::vector<std::string>{"S.TG1"} : std::vector<std::string>{});
          ASSERT_LT(n, 10);
        }
      }
    }
  }
  EXPECT_EQ(openDescriptors(), fdsBefore);
}

// Past the process's file-size limit (ulimit -f) a save fails as a full disk
// instead of being killed by SIGXFSZ; the old file stays whole and no
// temporary file is left. Run in a child, whose limit cannot reach the tests.
TEST_F(FileServiceTest, ASavePastTheFileSizeLimitIsAFullDisk) {
  dir.write("BIG.TG1", "the old sheet");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // as the program does at its start
    const rlimit limit{100 * 1024, 100 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    _exit(failureOf([&] { files->replaceFile("BIG.TG1", std::string(500 * 1024, 'x')); }));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the save was killed";
  EXPECT_EQ(WEXITSTATUS(status), kDiskFull);
  EXPECT_EQ(dir.read("BIG.TG1"), "the old sheet");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"BIG.TG1"});
}

// The temporary file has a short name of its own, so a target name as long
// as the system allows can still be saved.
TEST_F(FileServiceTest, TheLongestNamesCanBeSaved) {
  for (std::size_t length : {243u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'N') + ".TG1";
    files->replaceFile(name, "x");
    EXPECT_EQ(dir.read(name), "x");
    std::filesystem::remove(dir / name);
  }
  EXPECT_LE(saveTempName(std::string(255, 'N'), 4194304, 99999).size(), 30u);
}

// Temporary files that a killed save left are removed by the next save of
// that name, in the present and the earlier naming; those of a process that
// still runs, and of other names, stay.
TEST_F(FileServiceTest, ASaveRemovesWhatAKilledSaveOfItsNameLeft) {
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::vector<std::string> left = {saveTempName("S.TG1", gone, 1), ".S.TG1.tg-" + std::to_string(gone) + "-4"};
  const std::vector<std::string> kept = {saveTempName("S.TG1", ::getpid(), 7), saveTempName("T.TG1", gone, 1),
                                         ".S.TG1.tg-notapid-1"};
  for (const auto& name : left) dir.write(name, "half a save");
  for (const auto& name : kept) dir.write(name, "someone else's");
  files->replaceFile("S.TG1", "saved");
  for (const auto& name : left) EXPECT_FALSE(dir.exists(name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(dir.exists(name)) << name;
  EXPECT_EQ(dir.read("S.TG1"), "saved");
}

TEST_F(FileServiceTest, AFailingReadClosesTheFile) {
  dir.write("R.TG1", std::string(200000, 'r'));
  const int fdsBefore = openDescriptors();
  for (FileOp op : {FileOp::Open, FileOp::Read, FileOp::Close}) {
    SCOPED_TRACE(static_cast<int>(op));
    faults->failOn(op, 1, EIO);
    EXPECT_EQ(failureOf([&] { files->readFile("R.TG1"); }), kDiskNotReady);
    faults->clearFaults();
  }
  faults->failOn(FileOp::Read, 3, EIO);
  EXPECT_EQ(failureOf([&] { files->readFile("R.TG1"); }), kDiskNotReady);
  faults->clearFaults();
  EXPECT_EQ(openDescriptors(), fdsBefore);
  EXPECT_EQ(files->readFile("R.TG1").size(), 200000u);
}

// Permission bits do not stop root: run as root, the save is made as an
// ordinary user.
TEST_F(FileServiceTest, WriteProtectedDirectoryRefusesTheSave) {
  std::filesystem::create_directory(dir / "ro");
  dir.write("ro/S.TG1", "old");
  ::chmod((dir / "ro").c_str(), 0555);
  ::chmod(dir.str().c_str(), 0755);
  const auto save = [&] { return failureOf([&] { files->replaceFile("RO\\S.TG1", "new"); }); };
  EXPECT_EQ(testing::runningAsRoot() ? testing::runUnprivileged(save) : save(), kPermissionDenied);
  EXPECT_EQ(dir.read("ro/S.TG1"), "old");
  ::chmod((dir / "ro").c_str(), 0755);
}

// Drives whose directories lie below the scratch directory, so that a name
// leading above a drive's root would show as a file in it.
class DriveRootTest : public FileServiceTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir / "c" / "sub" / "deeper");
    std::filesystem::create_directories(dir / "d" / "sub");
    FileServiceTest::SetUp();
    std::filesystem::current_path(dir / "c");
    files = std::make_unique<FileService>(std::make_unique<PosixFileSystem>(), drives());
  }
  FileService::DriveMap drives() override { return {{'C', (dir / "c").string()}, {'D', (dir / "d").string()}}; }
};

// As in DOS, ".." at a drive's root stays at the root (A:\.. is A:\): with
// --drive A=DIR no name that starts on a drive reaches above DIR.
TEST_F(DriveRootTest, DotDotAtADrivesRootStaysThere) {
  struct Case {
    const char* path;  // Path first, when not empty
    const char* name;
    const char* landsIn;
  } cases[] = {
      {"", "D:\\..\\X1.TG1", "d/X1.TG1"},
      {"", "D:\\..\\..\\X2.TG1", "d/X2.TG1"},
      {"", "D:\\SUB\\..\\..\\X3.TG1", "d/X3.TG1"},
      {"", "D:\\SUB\\..\\SUB\\X4.TG1", "d/sub/X4.TG1"},
      {"", "\\..\\X5.TG1", "c/X5.TG1"},
      {"", "C:\\SUB\\DEEPER\\..\\..\\..\\X6.TG1", "c/X6.TG1"},
      {"D:\\SUB", "D:..\\..\\X7.TG1", "d/X7.TG1"},
      {"D:\\SUB", "D:..\\X8.TG1", "d/X8.TG1"},
      {"D:\\..", "D:X9.TG1", "d/X9.TG1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files->changeDirectory("C:\\");
    files->changeDirectory(c.path);
    files->replaceFile(c.name, "saved");
    EXPECT_EQ(dir.read(c.landsIn), "saved");
  }
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"c", "d"}));  // nothing above the drives
  EXPECT_EQ(files->listFiles("D:\\..\\*.TG1").names,
            (std::vector<std::string>{"X1.TG1", "X2.TG1", "X3.TG1", "X7.TG1", "X8.TG1", "X9.TG1"}));
}

// A name with no drive starts at the current directory and walks the host's
// directories as any path does, so that a name given on the command line
// (thermogrid --recalc ../plant.tg1) means what it says.
TEST_F(DriveRootTest, ANameWithoutADriveTakesDotDotAsTheHostDoes) {
  files->replaceFile("..\\UP.TG1", "up");
  EXPECT_EQ(dir.read("UP.TG1"), "up");
  files->changeDirectory("SUB");
  files->replaceFile("../HERE.TG1", "here");
  EXPECT_EQ(dir.read("c/HERE.TG1"), "here");
}

class StartDirectoryTest : public FileServiceTest {
 protected:
  FileService::DriveMap drives() override { return {}; }
};

TEST_F(StartDirectoryTest, CIsTheStartDirectoryUnlessMapped) {
  dir.write("x.tg1", "start");
  EXPECT_EQ(files->readFile("C:\\X.TG1"), "start");
  EXPECT_EQ(files->readFile("\\X.TG1"), "start");
  EXPECT_EQ(failureOf([&] { files->readFile("A:\\X.TG1"); }), kDiskNotReady);
}

}  // namespace
}  // namespace tg
