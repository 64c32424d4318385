// A FileSystem that keeps every call inside one directory: a path that
// leads outside it (by "..", a leading "/", a symbolic link) is refused as
// write protection would refuse it. For runs that type random keys, where
// Path, Save and Erase may be given any name.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/failure.h"
#include "platform/file_service.h"

namespace tg::testing {

class JailedFileSystem : public FileSystem {
 public:
  explicit JailedFileSystem(const std::filesystem::path& root)
      : inner_(std::make_unique<PosixFileSystem>()), root_(std::filesystem::canonical(root)) {}

  int openRead(const std::string& path) override { return inner_->openRead(inside(path)); }
  int createNew(const std::string& path, unsigned mode) override { return inner_->createNew(inside(path), mode); }
  int openWrite(const std::string& path) override { return inner_->openWrite(inside(path)); }
  std::size_t read(int fd, char* buffer, std::size_t size) override { return inner_->read(fd, buffer, size); }
  void write(int fd, std::string_view bytes) override { inner_->write(fd, bytes); }
  void truncate(int fd, std::uint64_t size) override { inner_->truncate(fd, size); }
  void keepAttributes(int fd, const FileStatus& like) override { inner_->keepAttributes(fd, like); }
  void sync(int fd) override { inner_->sync(fd); }
  void close(int fd) override { inner_->close(fd); }
  void rename(const std::string& from, const std::string& to) override { inner_->rename(inside(from), inside(to)); }
  void renameNoReplace(const std::string& from, const std::string& to) override {
    inner_->renameNoReplace(inside(from), inside(to));
  }
  void remove(const std::string& path) override { inner_->remove(inside(path)); }
  void syncDirectory(const std::string& dir) override {
    if (within(dir.empty() ? "." : dir)) inner_->syncDirectory(dir);
  }
  void makeDirectory(const std::string& path, unsigned mode) override { inner_->makeDirectory(inside(path), mode); }
  std::string followLinks(const std::string& path) override { return inner_->followLinks(inside(path)); }
  void changeDirectory(const std::string& path) override { inner_->changeDirectory(inside(path)); }
  std::string currentDirectory() override { return inner_->currentDirectory(); }
  std::optional<FileStatus> status(const std::string& path) override {
    if (!within(path)) return std::nullopt;
    return inner_->status(path);
  }
  std::vector<DirectoryEntry> listDirectory(const std::string& path) override {
    return inner_->listDirectory(inside(path));
  }
  std::uint64_t freeSpace(const std::string& path) override { return inner_->freeSpace(inside(path)); }
  bool processAlive(long pid) override { return inner_->processAlive(pid); }

 private:
  bool within(const std::string& path) const {
    std::error_code ec;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path), ec);
    if (ec) return false;
    const auto [end, ignored] = std::mismatch(root_.begin(), root_.end(), resolved.begin(), resolved.end());
    return end == root_.end();
  }
  const std::string& inside(const std::string& path) const {
    if (!within(path)) throw Failure(kPermissionDenied, "outside the scratch directory: " + path);
    return path;
  }

  std::unique_ptr<FileSystem> inner_;
  std::filesystem::path root_;
};

}  // namespace tg::testing
