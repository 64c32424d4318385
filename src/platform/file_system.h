// The host's primitive file calls on host paths (open, write, fsync,
// rename, ...), each failing with a Failure that carries the FileErrorCode
// of its errno. PosixFileSystem is the real one (posix_file_system.cpp); the
// tests' FaultyFileSystem (tests/support/faulty_file_system.h) fails chosen
// calls. Saving through a temporary file is temporary_files.h's protocol on
// top of these calls; DOS names are file_service.h's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/failure.h"

namespace tg {

// The one errno -> FileErrorCode table; anything unlisted is 57.
int fileErrorCode(int err);
// The same for opening a file to read it: a file the program may not read
// is no access (75), not a write-protected disk.
int readErrorCode(int err);

struct FileStatus {
  bool directory = false;
  bool regular = false;
  unsigned mode = 0;  // permission bits
  std::uint32_t owner = 0, group = 0;
  std::uint64_t links = 1;  // the names the file has
};

struct DirectoryEntry {
  std::string name;
  bool directory = false;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opening: read-only for an existing regular file (never blocks, never
  // creates), exclusive creation of a new file, or an existing regular file
  // for writing in place (nothing truncated).
  virtual int openRead(const std::string& path) = 0;
  virtual int createNew(const std::string& path, unsigned mode) = 0;
  virtual int openWrite(const std::string& path) = 0;
  // Reads up to `size` bytes; 0 at the end of the file.
  virtual std::size_t read(int fd, char* buffer, std::size_t size) = 0;
  // Writes all of `bytes` or fails.
  virtual void write(int fd, std::string_view bytes) = 0;
  virtual void truncate(int fd, std::uint64_t size) = 0;
  // Gives the open file the owner, group and permission bits of `like` as
  // far as the process may: a set-user-ID bit goes with an owner that
  // cannot be kept, and a group that cannot be kept gets no more rights
  // than everyone else.
  virtual void keepAttributes(int fd, const FileStatus& like) = 0;
  virtual void sync(int fd) = 0;
  virtual void close(int fd) = 0;
  // Replaces `to` by `from` in one step; durable once the directory is
  // synced.
  virtual void rename(const std::string& from, const std::string& to) = 0;
  // The same where `to` does not exist yet; fails if it does.
  virtual void renameNoReplace(const std::string& from, const std::string& to) = 0;
  virtual void remove(const std::string& path) = 0;
  // Makes the names in a directory durable (best effort).
  virtual void syncDirectory(const std::string& dir) = 0;
  // Creates a directory with the permission bits `mode`; one that is there
  // already is no failure.
  virtual void makeDirectory(const std::string& path, unsigned mode) = 0;
  // The path a chain of symbolic links at `path` ends in (itself when it is
  // none); that file need not exist.
  virtual std::string followLinks(const std::string& path) = 0;

  virtual void changeDirectory(const std::string& path) = 0;
  virtual std::string currentDirectory() = 0;
  // Nothing when the path does not exist.
  virtual std::optional<FileStatus> status(const std::string& path) = 0;
  virtual std::vector<DirectoryEntry> listDirectory(const std::string& path) = 0;
  virtual std::uint64_t freeSpace(const std::string& path) = 0;
  // Whether a process of this id is still running (a save left by one that
  // is gone can be cleaned up).
  virtual bool processAlive(long pid) = 0;
};

class PosixFileSystem : public FileSystem {
 public:
  int openRead(const std::string& path) override;
  int createNew(const std::string& path, unsigned mode) override;
  int openWrite(const std::string& path) override;
  std::size_t read(int fd, char* buffer, std::size_t size) override;
  void write(int fd, std::string_view bytes) override;
  void truncate(int fd, std::uint64_t size) override;
  void keepAttributes(int fd, const FileStatus& like) override;
  void sync(int fd) override;
  void close(int fd) override;
  void rename(const std::string& from, const std::string& to) override;
  void renameNoReplace(const std::string& from, const std::string& to) override;
  void remove(const std::string& path) override;
  void syncDirectory(const std::string& dir) override;
  void makeDirectory(const std::string& path, unsigned mode) override;
  std::string followLinks(const std::string& path) override;
  void changeDirectory(const std::string& path) override;
  std::string currentDirectory() override;
  std::optional<FileStatus> status(const std::string& path) override;
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override;
  std::uint64_t freeSpace(const std::string& path) override;
  bool processAlive(long pid) override;
};

// Files larger than this are refused (57) rather than read into memory.
constexpr std::size_t kMaxReadBytes = 64u << 20;

// The whole regular file at the host path, opened read-only; one of more
// than `limit` bytes is refused (57).
std::string readHostFile(FileSystem& files, const std::string& path, std::size_t limit = kMaxReadBytes);

// Host paths, "/" separated. `dir` + "/" + `name` (no "/" doubled; an empty
// `dir` is the current directory).
std::string joinPath(const std::string& dir, const std::string& name);
// The directory part, ending in "/" (empty for a bare name), and the name.
std::pair<std::string, std::string> splitHostPath(const std::string& path);
// An empty directory is the process's current one.
std::string orCurrent(const std::string& dir);

}  // namespace tg
