#include "app/recovery_store.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>

namespace tg {

namespace {

constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kExtension = ".TG1";
constexpr unsigned kPrivate = 0700;

std::string joined(const std::string& dir, std::string_view name) {
  return dir.back() == '/' ? dir + std::string(name) : dir + "/" + std::string(name);
}

// The process id in "recovery-PID.TG1"; nothing for any other name.
std::optional<long> processOf(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kExtension)) return std::nullopt;
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kExtension.size());
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  long pid = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

// The sheet's name without its directory and extension, in letters, digits,
// "-" and "_" only, so it makes a plain file name.
std::string plainBaseName(const std::string& fileName) {
  const std::size_t start = fileName.find_last_of("\\/:");
  std::string base = fileName.substr(start == std::string::npos ? 0 : start + 1);
  base = base.substr(0, base.find('.'));
  std::erase_if(base, [](char c) {
    return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_');
  });
  return base.empty() ? "UNNAMED" : base;
}

std::string keptName(const RecoveryHeader& header, int attempt) {
  const ClockReading& t = header.changed;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "-%04d-%02d-%02d-%02d%02d", t.year % 10000, t.month % 100, t.day % 100,
                t.hour % 100, t.minute % 100);
  std::string name = plainBaseName(header.fileName) + stamp;
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name + std::string(kExtension);
}

auto timeOrder(const ClockReading& t) { return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second); }

}  // namespace

std::string recoveryDirectoryFor(const char* xdgStateHome, const char* home) {
  // A relative XDG_STATE_HOME is to be ignored, as the base directory rules say.
  if (xdgStateHome && xdgStateHome[0] == '/') return joined(xdgStateHome, "thermogrid");
  if (home && home[0] == '/') return joined(joined(home, ".local/state"), "thermogrid");
  return {};
}

RecoveryStore::RecoveryStore(std::string directory, long pid) : directory_(std::move(directory)), pid_(pid) {
  if (enabled()) path_ = joined(directory_, std::string(kPrefix) + std::to_string(pid_) + std::string(kExtension));
}

void RecoveryStore::makeDirectory(FileSystem& files) const {
  // Each missing directory on the way, private to the user as the state
  // directory should be.
  for (std::size_t slash = directory_.find('/', 1);; slash = directory_.find('/', slash + 1)) {
    const std::string dir = directory_.substr(0, slash);
    if (!files.status(dir)) files.makeDirectory(dir, kPrivate);
    if (slash == std::string::npos) return;
  }
}

void RecoveryStore::write(FileSystem& files, std::string_view bytes, Durability durability) {
  if (!enabled()) return;
  makeDirectory(files);
  replaceHostFile(files, path_, bytes, tempCounter_, durability);
}

void RecoveryStore::remove(FileSystem& files) {
  if (!enabled()) return;
  try {
    if (files.status(path_)) files.remove(path_);
  } catch (const Failure&) {
    // Left behind, it is offered at the next start: nothing is lost.
  }
}

std::vector<LeftBehind> RecoveryStore::leftBehind(FileSystem& files) const {
  std::vector<LeftBehind> found;
  if (!enabled() || !files.status(directory_)) return found;
  std::vector<DirectoryEntry> entries;
  try {
    entries = files.listDirectory(directory_);
  } catch (const Failure&) {
    return found;
  }
  for (const DirectoryEntry& entry : entries) {
    const std::optional<long> pid = processOf(entry.name);
    // This program has written nothing yet: a file of its own id is from a
    // program that ran before the machine started again.
    if (entry.directory || !pid || (*pid != pid_ && files.processAlive(*pid))) continue;
    LeftBehind file{joined(directory_, entry.name), {}, {}};
    try {
      file.bytes = readHostFile(files, file.path);
    } catch (const Failure&) {
      continue;
    }
    const std::optional<RecoveryHeader> header = readRecoveryHeader(file.bytes);
    if (!header) continue;
    file.header = *header;
    found.push_back(std::move(file));
  }
  std::sort(found.begin(), found.end(), [](const LeftBehind& a, const LeftBehind& b) {
    return timeOrder(a.header.changed) > timeOrder(b.header.changed);
  });
  return found;
}

void RecoveryStore::adopt(FileSystem& files, const LeftBehind& file) const {
  if (file.path != path_) files.rename(file.path, path_);
}

std::string RecoveryStore::keepAside(FileSystem& files, const LeftBehind& file) const {
  for (int attempt = 1;; ++attempt) {
    const std::string kept = joined(directory_, keptName(file.header, attempt));
    if (files.status(kept)) continue;
    files.rename(file.path, kept);
    files.syncDirectory(directory_);
    return kept;
  }
}

}  // namespace tg
