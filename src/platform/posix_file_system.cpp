// The POSIX calls behind FileSystem, and the errno -> FileErrorCode table.
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tg {

namespace {

struct ErrnoCode {
  int err;
  int code;
};

constexpr std::array kErrnoCodes{
    ErrnoCode{ENOENT, kFileNotFound},    ErrnoCode{ENAMETOOLONG, kBadFileName},
    ErrnoCode{EBADF, kBadFileNumber},    ErrnoCode{EACCES, kPermissionDenied},
    ErrnoCode{EPERM, kPermissionDenied}, ErrnoCode{EROFS, kPermissionDenied},
    ErrnoCode{ENOSPC, kDiskFull},        ErrnoCode{EDQUOT, kDiskFull},
    ErrnoCode{EFBIG, kDiskFull},  // past the process's file-size limit (SIGXFSZ is ignored)
    ErrnoCode{EISDIR, kPathFileAccess},  ErrnoCode{ENOTDIR, kPathFileAccess},
    ErrnoCode{EIO, kDiskNotReady},       ErrnoCode{ENXIO, kDiskNotReady},
};

[[noreturn]] void fail(int code, const std::string& what, const std::string& path) {
  throw Failure(code, what + " " + path);
}

[[noreturn]] void failErrno(const char* call, const std::string& path, int (*codeOf)(int) = fileErrorCode) {
  int err = errno;
  fail(codeOf(err), std::string(call) + ": " + std::strerror(err) + ":", path);
}

}  // namespace

int fileErrorCode(int err) {
  for (const ErrnoCode& row : kErrnoCodes)
    if (row.err == err) return row.code;
  return kFileDiskError;
}

int readErrorCode(int err) { return err == EACCES || err == EPERM ? kPathFileAccess : fileErrorCode(err); }

std::string joinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::pair<std::string, std::string> splitHostPath(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string orCurrent(const std::string& dir) { return dir.empty() ? "." : dir; }

std::string readHostFile(FileSystem& files, const std::string& path, std::size_t limit) {
  const int fd = files.openRead(path);
  std::string bytes;
  try {
    char buffer[65536];
    while (std::size_t n = files.read(fd, buffer, sizeof buffer)) {
      if (bytes.size() + n > limit) fail(kFileDiskError, "file too large:", path);
      bytes.append(buffer, n);
    }
  } catch (...) {
    try {
      files.close(fd);
    } catch (const Failure&) {
    }
    throw;
  }
  files.close(fd);
  return bytes;
}

namespace {

// An existing regular file. Opened without blocking, so that a FIFO or
// device name cannot hang the program.
int openRegular(const std::string& path, int access) {
  int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) failErrno("open", path, access == O_RDONLY ? readErrorCode : fileErrorCode);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    fail(kPathFileAccess, "not a regular file:", path);
  }
  return fd;
}

}  // namespace

int PosixFileSystem::openRead(const std::string& path) { return openRegular(path, O_RDONLY); }

int PosixFileSystem::createNew(const std::string& path, unsigned mode) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
  if (fd < 0) failErrno("create", path);
  return fd;
}

int PosixFileSystem::openWrite(const std::string& path) {
  const int fd = openRegular(path, O_WRONLY);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::size_t PosixFileSystem::read(int fd, char* buffer, std::size_t size) {
  for (;;) {
    ssize_t n = ::read(fd, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) failErrno("read", "fd " + std::to_string(fd));
  }
}

void PosixFileSystem::write(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      failErrno("write", "fd " + std::to_string(fd));
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PosixFileSystem::truncate(int fd, std::uint64_t size) {
  if (::ftruncate(fd, static_cast<off_t>(size)) != 0) failErrno("ftruncate", "fd " + std::to_string(fd));
}

void PosixFileSystem::keepAttributes(int fd, const FileStatus& like) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) failErrno("fstat", "fd " + std::to_string(fd));
  const bool ownerKept = now.st_uid == like.owner || ::fchown(fd, like.owner, static_cast<gid_t>(-1)) == 0;
  const bool groupKept = now.st_gid == like.group || ::fchown(fd, static_cast<uid_t>(-1), like.group) == 0;
  unsigned mode = like.mode & 07777;
  if (!ownerKept) mode &= ~static_cast<unsigned>(S_ISUID);
  if (!groupKept) mode = (mode & ~static_cast<unsigned>(S_ISGID | S_IRWXG)) | ((mode & S_IRWXO) << 3);
  if (::fchmod(fd, mode) != 0) failErrno("fchmod", "fd " + std::to_string(fd));
}

void PosixFileSystem::sync(int fd) {
  if (::fsync(fd) != 0) failErrno("fsync", "fd " + std::to_string(fd));
}

void PosixFileSystem::close(int fd) {
  if (::close(fd) != 0 && errno != EINTR) failErrno("close", "fd " + std::to_string(fd));
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) failErrno("rename", from + " -> " + to);
}

void PosixFileSystem::renameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS) failErrno("rename", from + " -> " + to);
    // A file system without that kind of rename: a second name, which
    // cannot replace a file either, then the first one goes.
    if (::link(from.c_str(), to.c_str()) != 0) failErrno("link", from + " -> " + to);
    ::unlink(from.c_str());
  }
}

void PosixFileSystem::syncDirectory(const std::string& dir) {
  // A directory that cannot be synced (some file systems) still holds its
  // names.
  int fd = ::open(orCurrent(dir).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

void PosixFileSystem::makeDirectory(const std::string& path, unsigned mode) {
  if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return;
  const int err = errno;
  struct stat st {};
  if (err == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
  errno = err == EEXIST ? ENOTDIR : err;
  failErrno("mkdir", path);
}

std::string PosixFileSystem::followLinks(const std::string& path) {
  constexpr int kMostLinks = 40;  // the kernel's own limit on a chain
  std::string current = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0) failErrno("readlink", current);
    if (n == 0) return current;
    target.resize(static_cast<std::size_t>(n));
    current = target.front() == '/' ? target : splitHostPath(current).first + target;
  }
  errno = ELOOP;
  failErrno("readlink", path);
}

void PosixFileSystem::remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) failErrno("unlink", path);
}

void PosixFileSystem::changeDirectory(const std::string& path) {
  if (::chdir(path.c_str()) != 0) {
    if (errno == ENOENT) fail(kPathNotFound, "chdir:", path);
    failErrno("chdir", path);
  }
}

std::string PosixFileSystem::currentDirectory() {
  std::string buffer(4096, '\0');
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) failErrno("getcwd", "");
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

std::optional<FileStatus> PosixFileSystem::status(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    failErrno("stat", path);
  }
  return FileStatus{S_ISDIR(st.st_mode), S_ISREG(st.st_mode), static_cast<unsigned>(st.st_mode & 07777),
                    st.st_uid,           st.st_gid,           static_cast<std::uint64_t>(st.st_nlink)};
}

std::vector<DirectoryEntry> PosixFileSystem::listDirectory(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) {
    if (errno == ENOENT) fail(kPathNotFound, "opendir:", path);
    failErrno("opendir", path);
  }
  std::vector<DirectoryEntry> entries;
  while (const dirent* e = ::readdir(dir)) {
    DirectoryEntry entry{e->d_name, e->d_type == DT_DIR};
    if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      struct stat st {};
      entry.directory = ::stat(joinPath(path, e->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  return entries;
}

std::uint64_t PosixFileSystem::freeSpace(const std::string& path) {
  struct statvfs vfs {};
  if (::statvfs(path.c_str(), &vfs) != 0) failErrno("statvfs", path);
  return static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

bool PosixFileSystem::processAlive(long pid) {
  // Only "no such process" says it is gone; any other answer (another
  // user's process, for one) keeps its file.
  return !(pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

}  // namespace tg
