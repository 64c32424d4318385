#include "support/faulty_file_system.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/failure.h"

namespace tg {

namespace {

[[noreturn]] void injected(int err, const char* call, int (*codeOf)(int) = fileErrorCode) {
  throw Failure(codeOf(err), std::string("injected ") + call + ": " + std::strerror(err));
}

}  // namespace

void FaultyFileSystem::failOn(FileOp op, int nth, int err, bool persistent) {
  calls_.fill(0);
  faultOp_ = op;
  faultAt_ = nth;
  faultErr_ = err;
  persistent_ = persistent;
  hit_ = false;
}

void FaultyFileSystem::clearFaults() { faultOp_ = FileOp::Count; }

int FaultyFileSystem::due(FileOp op) {
  if (killAt_ > 0 && ++allCalls_ == killAt_) ::raise(SIGKILL);
  int n = ++calls_[static_cast<int>(op)];
  if (op != faultOp_ || n < faultAt_ || (n > faultAt_ && !persistent_)) return 0;
  hit_ = true;
  return faultErr_;
}

int FaultyFileSystem::openRead(const std::string& path) {
  if (int err = due(FileOp::Open)) injected(err, "open", readErrorCode);
  return inner_->openRead(path);
}

int FaultyFileSystem::createNew(const std::string& path, unsigned mode) {
  if (int err = due(FileOp::Open)) injected(err, "create");
  return inner_->createNew(path, mode);
}

int FaultyFileSystem::openWrite(const std::string& path) {
  if (int err = due(FileOp::Open)) injected(err, "open");
  return inner_->openWrite(path);
}

std::size_t FaultyFileSystem::read(int fd, char* buffer, std::size_t size) {
  if (int err = due(FileOp::Read)) injected(err, "read");
  return inner_->read(fd, buffer, size);
}

void FaultyFileSystem::write(int fd, std::string_view bytes) {
  if (int err = due(FileOp::Write)) {
    inner_->write(fd, bytes.substr(0, bytes.size() / 2));
    injected(err, "write");
  }
  inner_->write(fd, bytes);
}

void FaultyFileSystem::truncate(int fd, std::uint64_t size) {
  if (int err = due(FileOp::Truncate)) injected(err, "ftruncate");
  inner_->truncate(fd, size);
}

void FaultyFileSystem::keepAttributes(int fd, const FileStatus& like) {
  if (int err = due(FileOp::Attributes)) injected(err, "fchmod");
  inner_->keepAttributes(fd, like);
}

void FaultyFileSystem::sync(int fd) {
  if (int err = due(FileOp::Sync)) injected(err, "fsync");
  inner_->sync(fd);
}

void FaultyFileSystem::close(int fd) {
  if (int err = due(FileOp::Close)) {
    // As with the real call, the descriptor is gone even when close fails.
    inner_->close(fd);
    injected(err, "close");
  }
  inner_->close(fd);
}

void FaultyFileSystem::rename(const std::string& from, const std::string& to) {
  if (int err = due(FileOp::Rename)) injected(err, "rename");
  inner_->rename(from, to);
}

void FaultyFileSystem::renameNoReplace(const std::string& from, const std::string& to) {
  if (int err = due(FileOp::Rename)) injected(err, "rename");
  inner_->renameNoReplace(from, to);
}

void FaultyFileSystem::remove(const std::string& path) {
  if (int err = due(FileOp::Remove)) injected(err, "unlink");
  inner_->remove(path);
}

void FaultyFileSystem::makeDirectory(const std::string& path, unsigned mode) {
  if (int err = due(FileOp::Open)) injected(err, "mkdir");
  inner_->makeDirectory(path, mode);
}

}  // namespace tg
