// FileService speaks DOS names: "\" separators, drive letters mapped to
// directories, names found whatever their case, DOS wildcards. Beneath it
// are the host's calls (file_system.h) and the temporary-file protocol of
// saves that never lose the old file (temporary_files.h); reads never
// write.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/temporary_files.h"

namespace tg {

struct FileListing {
  std::vector<std::string> names;  // sorted without case; directories end in "\"
  std::uint64_t freeBytes = 0;
};

class FileService {
 public:
  using DriveMap = std::vector<std::pair<char, std::string>>;

  // `drives` maps letters to host directories; C: is the directory the
  // program starts in unless the map names it.
  FileService(std::unique_ptr<FileSystem> system, const DriveMap& drives);

  // The whole file, opened read-only; one of more than `limit` bytes is
  // refused.
  std::string readFile(const std::string& name, std::size_t limit = kMaxReadBytes);
  // Creates or replaces the file: a temporary file beside it is written,
  // synced and renamed over it, so a failure leaves the old file whole.
  // Temporary files that a killed save of the same name left are removed.
  void replaceFile(const std::string& name, std::string_view bytes);
  void removeFile(const std::string& name);
  // Path: the process's current directory (and the drive's, when the name
  // has a drive letter). An empty name changes nothing.
  void changeDirectory(const std::string& path);
  // Drive: the drive must be mapped and there; its current directory
  // becomes its root.
  void selectDriveRoot(char letter);
  // The names that match the last component's DOS wildcards ("*", "?",
  // without case) in the directory before it, with the free space there.
  // No match is a missing file (53).
  FileListing listFiles(const std::string& directoryAndPattern);

  // The host path of a DOS name: "\" and "/" separate components, "L:"
  // starts at drive L's current directory and "L:\" at its root, a leading
  // "\" at the root of C:, a leading "/" at the host's root (names given on
  // the command line), anything else at the current directory. ".." in a
  // name that starts on a drive never leads above that drive's root, as in
  // DOS. An existing file or directory is found whatever its case; with
  // mustExist false a missing last component is kept as typed.
  std::string hostPath(const std::string& name, bool mustExist);

  // The host's file calls beneath, for files that are no DOS names (the
  // graph pictures, kept in the current directory).
  FileSystem& fileSystem() { return *system_; }

 private:
  struct SplitName {
    std::string base;  // host directory the components start from
    std::vector<std::string> components;
    bool endsWithSeparator = false;
    // How many directories `base` lies below the root of the drive the
    // name starts on ("L:" or a leading "\"); nothing for a name that starts
    // at the current directory, which walks the host's directories as any
    // path does (names given on the command line among them).
    std::optional<int> depth;
  };
  SplitName split(const std::string& name, bool allowWildcards);
  const std::string& driveRoot(char letter);
  // The existing entry of `dir` called `component`, exact or without case.
  std::optional<std::string> findEntry(const std::string& dir, const std::string& component);
  // The directory the first `count` components lead to; `depth`, when
  // given, takes how far below its drive's root it lies.
  std::string resolveDirectory(const SplitName& split, std::size_t count, std::optional<int>* depth = nullptr);

  std::unique_ptr<FileSystem> system_;
  std::map<char, std::string> drives_;        // letter -> root directory
  std::map<char, std::string> driveCurrent_;  // letter -> its current directory
  std::map<char, int> driveDepth_;            // letter -> how far that lies below the root
  unsigned tempCounter_ = 0;
};

// Compares a name with a DOS pattern of "*" and "?", without case; a pattern
// ending in ".*" also takes a name without a dot.
bool matchesDosPattern(std::string_view name, std::string_view pattern);

}  // namespace tg
