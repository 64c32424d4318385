// A FileSystem that fails chosen calls, for proving that saves and reads
// survive a full disk, a write-protected directory or a failing rename. It
// wraps a real FileSystem; the Nth call of an operation fails with a given
// errno, once or from then on (opening counts every kind of open, renaming
// both kinds of rename). A failing write first writes half its bytes, as a
// disk that fills up does.
#pragma once

#include <array>
#include <cerrno>
#include <memory>

#include "platform/file_service.h"

namespace tg {

enum class FileOp { Open, Read, Write, Truncate, Attributes, Sync, Close, Rename, Remove, Count };

// The faults every writer of files is proved against, call by call: no
// permission, a read-only disk, a full disk, an I/O error, a failing
// fsync, close or rename.
struct InjectedFault {
  FileOp op;
  int err;
};
inline constexpr InjectedFault kWriteFaults[] = {
    {FileOp::Open, EACCES}, {FileOp::Open, EROFS},   {FileOp::Write, ENOSPC},  {FileOp::Write, EIO},
    {FileOp::Sync, EIO},    {FileOp::Close, EDQUOT}, {FileOp::Rename, EACCES}, {FileOp::Attributes, EPERM},
};

class FaultyFileSystem : public FileSystem {
 public:
  explicit FaultyFileSystem(std::unique_ptr<FileSystem> inner) : inner_(std::move(inner)) {}

  // The nth call (counted from 1 after this call) of `op` fails with `err`;
  // when persistent, every later call of it fails too.
  void failOn(FileOp op, int nth, int err, bool persistent = false);
  void clearFaults();
  // The nth call from now on, of any operation, ends the process with
  // SIGKILL before it is made, as a kill -9 at that moment would: for a
  // child forked to be killed in the middle of a save.
  void killAt(int nth) {
    killAt_ = nth;
    allCalls_ = 0;
  }
  // Whether a planned fault has been reached since failOn.
  bool faultHit() const { return hit_; }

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
  void syncDirectory(const std::string& dir) override { inner_->syncDirectory(dir); }
  std::string followLinks(const std::string& path) override { return inner_->followLinks(path); }
  // Counted as an open: it makes a name.
  void makeDirectory(const std::string& path, unsigned mode) override;
  void changeDirectory(const std::string& path) override { inner_->changeDirectory(path); }
  std::string currentDirectory() override { return inner_->currentDirectory(); }
  std::optional<FileStatus> status(const std::string& path) override { return inner_->status(path); }
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override {
    return inner_->listDirectory(path);
  }
  std::uint64_t freeSpace(const std::string& path) override { return inner_->freeSpace(path); }
  bool processAlive(long pid) override { return inner_->processAlive(pid); }

 private:
  // Counts the call; the errno to fail with, or 0.
  int due(FileOp op);

  std::unique_ptr<FileSystem> inner_;
  std::array<int, static_cast<int>(FileOp::Count)> calls_{};
  FileOp faultOp_ = FileOp::Count;
  int faultAt_ = 0;
  int faultErr_ = 0;
  bool persistent_ = false;
  bool hit_ = false;
  int killAt_ = 0;
  int allCalls_ = 0;
};

}  // namespace tg
