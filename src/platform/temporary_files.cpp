#include "platform/temporary_files.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace tg {

namespace {

[[noreturn]] void fail(int code, const std::string& what, const std::string& path) {
  throw Failure(code, what + " " + path);
}

void closeQuietly(FileSystem& files, int fd) {
  try {
    files.close(fd);
  } catch (const Failure&) {
  }
}

// A save writes a temporary file beside its target first. Its name has a
// fixed short length whatever the target's (so a target name as long as the
// system allows still has room), and tells the target and the process:
// ".tg-" + 8 hex digits of the target's base name + "-" + pid + "-" + n.
constexpr std::string_view kTempPrefix = ".tg-";

// What every temporary file of a save of `base` starts with, up to the pid.
std::string tempNamePrefix(std::string_view base) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : base) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char tag[9];
  std::snprintf(tag, sizeof tag, "%08x", hash);
  return std::string(kTempPrefix) + tag + "-";
}

std::string tempName(const std::string& prefix, long pid, unsigned counter) {
  return prefix + std::to_string(pid) + "-" + std::to_string(counter);
}

// The process that wrote a temporary file, by its name: `prefix` or the
// `earlier` form (".BASE.tg-"), then "PID-N".
std::optional<long> tempFileProcess(const std::string& entry, const std::string& prefix, const std::string& earlier) {
  std::string_view rest;
  if (entry.starts_with(prefix)) {
    rest = std::string_view(entry).substr(prefix.size());
  } else if (entry.starts_with(earlier)) {
    rest = std::string_view(entry).substr(earlier.size());
  } else {
    return std::nullopt;
  }
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return std::nullopt;
  long pid = 0;
  for (char c : rest.substr(0, dash)) {
    if (c < '0' || c > '9' || pid > 1000000000) return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  for (char c : rest.substr(dash + 1))
    if (c < '0' || c > '9') return std::nullopt;
  return pid;
}

// Temporary files of earlier saves of `base` in `dir` whose process is
// gone; `prefix` starts the names this save's temporary files take.
void removeStaleTempFiles(FileSystem& files, const std::string& dir, const std::string& base,
                          const std::string& prefix) {
  std::vector<DirectoryEntry> entries;
  try {
    entries = files.listDirectory(orCurrent(dir));
  } catch (const Failure&) {
    return;  // the save itself will say what is wrong with the directory
  }
  const std::string earlier = "." + base + ".tg-";
  for (const DirectoryEntry& e : entries) {
    if (e.directory) continue;
    const std::optional<long> pid = tempFileProcess(e.name, prefix, earlier);
    if (!pid || files.processAlive(*pid)) continue;
    removeIfPossible(files, joinPath(dir, e.name));
  }
}

// The copy of a file's old contents that a rewrite in place keeps beside
// it: a temporary file's name and this ending, which no cleanup takes for
// a temporary file, since it may be the only whole copy left.
constexpr std::string_view kCopySuffix = ".old";

// A new file beside `target`, as `like` when given, holding `bytes` whole
// and synced; its path.
std::string writeBeside(FileSystem& files, const std::string& target, std::string_view bytes, unsigned& counter,
                        const FileStatus* like, std::string_view suffix, Durability durability) {
  const auto [dir, base] = splitHostPath(target);
  const std::string prefix = tempNamePrefix(base);
  removeStaleTempFiles(files, dir, base, prefix);
  std::string temp;
  do {
    temp = dir + tempName(prefix, ::getpid(), ++counter) + std::string(suffix);
  } while (files.status(temp));
  // Private until it has the attributes of the file it stands for.
  const int fd = files.createNew(temp, like ? 0600 : 0666);
  writeNewFile(files, temp, fd, bytes, like, durability);
  return temp;
}

// The whole of `bytes` written over the file's contents, synced.
void writeInPlace(FileSystem& files, const std::string& path, std::string_view bytes) {
  const int fd = files.openWrite(path);
  try {
    files.write(fd, bytes);
    files.truncate(fd, bytes.size());
    files.sync(fd);
  } catch (...) {
    closeQuietly(files, fd);
    throw;
  }
  files.close(fd);
}

// Every name of a file with several links must see the new contents, so it
// is rewritten in place rather than replaced. Its old contents are written
// whole beside it first, so that no failure and no kill leaves it without a
// whole copy: a failure puts them back, and the copy goes once the file is
// whole again, old or new; only when even that fails does the copy stay.
void rewriteInPlace(FileSystem& files, const std::string& path, const FileStatus& old, std::string_view bytes,
                    unsigned& counter) {
  const std::string oldBytes = readHostFile(files, path);
  const std::string copy = writeBeside(files, path, oldBytes, counter, &old, kCopySuffix, Durability::Synced);
  files.syncDirectory(splitHostPath(path).first);
  try {
    writeInPlace(files, path, bytes);
  } catch (...) {
    try {
      writeInPlace(files, path, oldBytes);
      files.remove(copy);
    } catch (const Failure&) {
      // The old contents stay in the copy.
    }
    throw;
  }
  removeIfPossible(files, copy);
}

}  // namespace

void removeIfPossible(FileSystem& files, const std::string& path) {
  try {
    files.remove(path);
  } catch (const Failure&) {
  }
}

std::string saveTempName(std::string_view base, long pid, unsigned counter) {
  return tempName(tempNamePrefix(base), pid, counter);
}

void writeNewFile(FileSystem& files, const std::string& path, int fd, std::string_view bytes, const FileStatus* like,
                  Durability durability) {
  bool open = true;
  try {
    if (like) files.keepAttributes(fd, *like);
    files.write(fd, bytes);
    if (durability == Durability::Synced) files.sync(fd);
    open = false;
    files.close(fd);
  } catch (...) {
    if (open) closeQuietly(files, fd);
    removeIfPossible(files, path);
    throw;
  }
}

std::string writeTempFileBeside(FileSystem& files, const std::string& target, std::string_view bytes,
                                unsigned& counter, const FileStatus* like, Durability durability) {
  return writeBeside(files, target, bytes, counter, like, "", durability);
}

void replaceHostFile(FileSystem& files, const std::string& name, std::string_view bytes, unsigned& counter,
                     Durability durability) {
  // A symbolic link stays a link: the file it leads to is replaced.
  const std::string path = files.followLinks(name);
  const std::optional<FileStatus> old = files.status(path);
  if (old) {
    if (old->directory) fail(kPathFileAccess, "is a directory:", path);
    // A file marked read-only is not replaced behind the user's back.
    if ((old->mode & 0200) == 0) fail(kPermissionDenied, "read-only file:", path);
    if (old->links > 1) return rewriteInPlace(files, path, *old, bytes, counter);
  }
  const std::string temp = writeTempFileBeside(files, path, bytes, counter, old ? &*old : nullptr, durability);
  try {
    files.rename(temp, path);
  } catch (...) {
    removeIfPossible(files, temp);
    throw;
  }
  if (durability == Durability::Synced) files.syncDirectory(splitHostPath(path).first);
}

}  // namespace tg
