// Keeping graph pictures: the next free number of GRAPHn, its PNG and SVG
// side by side, never a file replaced, and every failure leaving no part
// of a picture and no temporary file behind.
#include "platform/devices/graph_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "files/temp_dir.h"
#include "platform/failure.h"
#include "support/faulty_file_system.h"

namespace tg {
namespace {

class GraphFileTest : public ::testing::Test {
 protected:
  // One PNG, as a picture of one form is kept.
  std::string keepPng(FileSystem& files, const std::string& dir) {
    const GraphFile png[] = {{".PNG", bytes_}};
    const std::vector<std::string> names = keepGraphFiles(files, dir, png);
    return names.empty() ? "" : names.front();
  }
  std::vector<std::string> keepPair(FileSystem& files, const std::string& dir) {
    const GraphFile pair[] = {{".PNG", bytes_}, {".SVG", svg_}};
    return keepGraphFiles(files, dir, pair);
  }

  std::string bytes_ = "\x89PNG picture bytes";
  std::string svg_ = "<svg/>";
  testing::TempDir dir_;
  PosixFileSystem files_;
};

TEST_F(GraphFileTest, TakesTheNextFreeNameAndReplacesNothing) {
  dir_.write("graph1.png", "mine");  // taken whatever its case
  dir_.write("GRAPH2.PNG", "also mine");
  dir_.write("GRAPH4.PNG", "and this");
  EXPECT_EQ(keepPng(files_, dir_.str()), "GRAPH3.PNG");
  EXPECT_EQ(keepPng(files_, dir_.str()), "GRAPH5.PNG");
  EXPECT_EQ(dir_.read("GRAPH3.PNG"), bytes_);
  EXPECT_EQ(dir_.read("GRAPH5.PNG"), bytes_);
  EXPECT_EQ(dir_.read("graph1.png"), "mine");
  EXPECT_EQ(dir_.read("GRAPH2.PNG"), "also mine");
  EXPECT_EQ(dir_.read("GRAPH4.PNG"), "and this");
}

// A number is free only when every one of its names is.
TEST_F(GraphFileTest, APictureAndItsSvgShareTheFirstNumberFreeForBoth) {
  dir_.write("GRAPH1.PNG", "a PNG alone");
  dir_.write("graph2.svg", "an SVG alone");
  EXPECT_EQ(keepPair(files_, dir_.str()), (std::vector<std::string>{"GRAPH3.PNG", "GRAPH3.SVG"}));
  EXPECT_EQ(dir_.read("GRAPH3.PNG"), bytes_);
  EXPECT_EQ(dir_.read("GRAPH3.SVG"), svg_);
  EXPECT_EQ(keepPair(files_, dir_.str()), (std::vector<std::string>{"GRAPH4.PNG", "GRAPH4.SVG"}));
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"GRAPH1.PNG", "GRAPH3.PNG", "GRAPH3.SVG", "GRAPH4.PNG",
                                                    "GRAPH4.SVG", "graph2.svg"}));
}

// A file that appears after the listing (another run keeping its graph)
// is not replaced either: the rename that replaces nothing fails and the
// next number is taken; a name already given for the number is given up
// again.
TEST_F(GraphFileTest, AFileMadeMeanwhileIsSkipped) {
  struct UnlistedDirectory : PosixFileSystem {
    std::vector<DirectoryEntry> listDirectory(const std::string&) override { return {}; }
  } unlisted;
  dir_.write("GRAPH1.PNG", "the other run's");
  EXPECT_EQ(keepPng(unlisted, dir_.str()), "GRAPH2.PNG");
  EXPECT_EQ(dir_.read("GRAPH1.PNG"), "the other run's");
  dir_.write("GRAPH3.SVG", "another run's SVG");
  EXPECT_EQ(keepPair(unlisted, dir_.str()), (std::vector<std::string>{"GRAPH4.PNG", "GRAPH4.SVG"}));
  EXPECT_FALSE(dir_.exists("GRAPH3.PNG"));
  EXPECT_EQ(dir_.read("GRAPH3.SVG"), "another run's SVG");
}

TEST_F(GraphFileTest, WhenEveryNameIsTakenNothingIsWritten) {
  for (int n = 1; n <= kMostGraphFiles; ++n) dir_.write("GRAPH" + std::to_string(n) + ".PNG", "");
  try {
    keepPng(files_, dir_.str());
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), kPathFileAccess);
  }
  EXPECT_EQ(dir_.names().size(), static_cast<std::size_t>(kMostGraphFiles));
}

TEST_F(GraphFileTest, AFailureLeavesNoFileBehindAndSaysWhy) {
  struct Case {
    const char* what;
    FileOp op;
    int err;
    int number;
  } cases[] = {
      {"directory not writable", FileOp::Open, EACCES, kPermissionDenied},
      {"disk full while writing", FileOp::Write, ENOSPC, kDiskFull},
      {"device fails at sync", FileOp::Sync, EIO, kDiskNotReady},
      {"quota at close", FileOp::Close, EDQUOT, kDiskFull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    dir.write("GRAPH1.PNG", "kept");
    FaultyFileSystem faulty(std::make_unique<PosixFileSystem>());
    faulty.failOn(c.op, 1, c.err);
    try {
      keepPng(faulty, dir.str());
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), c.number);
    }
    EXPECT_TRUE(faulty.faultHit());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"GRAPH1.PNG"});
    EXPECT_EQ(dir.read("GRAPH1.PNG"), "kept");
  }
}

// Every call of keeping a pair fails in turn, once and from then on: then
// either both pictures are there whole under the next free number or no new
// file is there at all, the old one is as it was, and no temporary file
// stays.
TEST_F(GraphFileTest, KeepingAPairNeverLeavesAPartOfOne) {
  struct Fault {
    FileOp op;
    int err;
  } faultsToTry[] = {
      {FileOp::Open, EACCES}, {FileOp::Write, ENOSPC}, {FileOp::Sync, EIO},
      {FileOp::Close, EDQUOT}, {FileOp::Rename, EIO},
  };
  for (const Fault& f : faultsToTry) {
    for (bool persistent : {false, true}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE(::testing::Message() << "op " << static_cast<int>(f.op) << " call " << n
                                          << (persistent ? " persistent" : " once"));
        testing::TempDir dir;
        dir.write("GRAPH1.PNG", "kept");
        FaultyFileSystem faulty(std::make_unique<PosixFileSystem>());
        faulty.failOn(f.op, n, f.err, persistent);
        int number = 0;
        try {
          EXPECT_EQ(keepPair(faulty, dir.str()), (std::vector<std::string>{"GRAPH2.PNG", "GRAPH2.SVG"}));
        } catch (const Failure& failure) {
          number = failure.number();
        }
        EXPECT_EQ(dir.read("GRAPH1.PNG"), "kept");
        if (!faulty.faultHit()) {
          EXPECT_EQ(number, 0);
          EXPECT_EQ(dir.names(), (std::vector<std::string>{"GRAPH1.PNG", "GRAPH2.PNG", "GRAPH2.SVG"}));
          EXPECT_EQ(dir.read("GRAPH2.PNG"), bytes_);
          EXPECT_EQ(dir.read("GRAPH2.SVG"), svg_);
          break;
        }
        EXPECT_EQ(number, fileErrorCode(f.err));
        EXPECT_EQ(dir.names(), std::vector<std::string>{"GRAPH1.PNG"});
        ASSERT_LT(n, 12);
      }
    }
  }
}

// Keeping a pair killed at its every call, in a forked child, until one
// runs to the end: no GRAPHn file is ever a part of a picture (nor an empty
// one), and the next picture clears away the temporary files a killed one
// left.
TEST_F(GraphFileTest, AKillNeverLeavesAPartOfAPicture) {
  for (int n = 1;; ++n) {
    SCOPED_TRACE(::testing::Message() << "killed at call " << n);
    testing::TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) {
      FaultyFileSystem faulty(std::make_unique<PosixFileSystem>());
      faulty.killAt(n);
      keepPair(faulty, dir.str());
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      EXPECT_EQ(dir.names(), (std::vector<std::string>{"GRAPH1.PNG", "GRAPH1.SVG"}));
      break;
    }
    for (const std::string& name : dir.names()) {
      if (name.ends_with(".PNG")) {
        EXPECT_EQ(dir.read(name), bytes_) << name;
      }
      if (name.ends_with(".SVG")) {
        EXPECT_EQ(dir.read(name), svg_) << name;
      }
    }
    keepPair(files_, dir.str());
    for (const std::string& name : dir.names()) EXPECT_TRUE(name.starts_with("GRAPH")) << name;
    ASSERT_LT(n, 40);
  }
}

TEST_F(GraphFileTest, AMissingDirectoryIsAPathNotFound) {
  try {
    keepPng(files_, (dir_ / "nowhere").string());
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), kPathNotFound);
  }
}

}  // namespace
}  // namespace tg
