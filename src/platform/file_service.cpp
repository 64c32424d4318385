// DOS names on the host: "\\" separators, drive letters mapped to
// directories, names found whatever their case, DOS wildcards.
#include "platform/file_service.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tg {

namespace {

[[noreturn]] void fail(int code, const std::string& what, const std::string& path) {
  throw Failure(code, what + " " + path);
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// Only the ASCII letters a to z change, whatever the locale; other bytes, such as those of a UTF-8
// name, compare as they are.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// The sizes must be compared first, because std::equal reads as many characters from `b` as `a`
// has.
bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

// Names are ordered as if in upper case, so "_" (95) sorts after the letters (65 to 90).
bool lessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return upper(x) < upper(y); });
}

constexpr std::size_t kMaxComponent = 255;

}  // namespace

bool matchesDosPattern(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match: on a mismatch, let the last "*" take one more
  // character.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || upper(pattern[p]) == upper(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // Matching restarts just behind the last "*", which now covers one more character. With
      // "AAB" against "*AB", the "*" first takes nothing and "AB" fails at the second "A"; then it
      // takes one "A" and the rest fits.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  if (p == pattern.size()) return true;
  // "NAME.*" also takes NAME with no extension at all.
  bool dotStar = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
  // "README" against "READ*.*" fails above at the "." and is tried again as "READ*", which fits.
  // Each retry drops two characters from the pattern, so the recursion ends.
  return dotStar && name.find('.') == std::string_view::npos &&
         matchesDosPattern(name, pattern.substr(0, pattern.size() - 2));
}

FileService::FileService(std::unique_ptr<FileSystem> system, const DriveMap& drives)
    : system_(std::move(system)) {
  std::string start = ".";
  try {
    start = system_->currentDirectory();
  } catch (const Failure&) {
    // A directory removed under us: names still resolve against ".".
  }
  for (const auto& [letter, dir] : drives) {
    // Relative drive directories are joined to the start directory once, here, so that a later
    // changeDirectory does not move the drives.
    std::string root = !dir.empty() && dir.front() == '/' ? dir : joinPath(start, dir);
    drives_[upper(letter)] = root;
  }
  // This adds C: only if the map did not name it.
  drives_.try_emplace('C', start);
  // Every mapped letter gets an entry in all three maps; split relies on that when it calls at()
  // after driveRoot has accepted the letter.
  driveCurrent_ = drives_;
  for (const auto& [letter, root] : drives_) driveDepth_[letter] = 0;
}

// The directory is checked at each use, not at construction, so a drive whose directory is missing
// fails with 71 only when it is named.
const std::string& FileService::driveRoot(char letter) {
  auto it = drives_.find(upper(letter));
  if (it == drives_.end()) fail(kDiskNotReady, "no directory for drive", std::string(1, letter));
  std::optional<FileStatus> st = system_->status(it->second);
  if (!st || !st->directory) fail(kDiskNotReady, "drive directory missing:", it->second);
  return it->second;
}

FileService::SplitName FileService::split(const std::string& name, bool allowWildcards) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    bool wildcard = c == '*' || c == '?';
    // A colon passes only as the second character after a letter: "A:B" is accepted, "AB:C" and
    // "1:X" are bad names. The code below can therefore take name[1] == ':' as proof of a drive
    // letter.
    bool driveColon = c == ':' && i == 1 && std::isalpha(static_cast<unsigned char>(name[0]));
    if (c < 32 || c == 127 || std::strchr("<>|\"", c) != nullptr || (wildcard && !allowWildcards) ||
        (c == ':' && !driveColon))
      fail(kBadFileName, "bad name:", name);
  }
  SplitName out;
  std::string_view rest = name;
  if (name.size() >= 2 && name[1] == ':') {
    char letter = upper(name[0]);
    rest.remove_prefix(2);
    bool rooted = !rest.empty() && isSeparator(rest.front());
    const std::string& root = driveRoot(letter);
    out.base = rooted ? root : driveCurrent_.at(letter);
    out.depth = rooted ? 0 : driveDepth_.at(letter);
  } else if (!rest.empty() && rest.front() == '/') {
    out.base = "/";  // a host path, as given on the command line
  } else if (!rest.empty() && rest.front() == '\\') {
    out.base = driveRoot('C');  // the root of the default drive
    out.depth = 0;
  }
  // The components alone cannot tell "DIR\" from "DIR", and listFiles needs the difference.
  out.endsWithSeparator = !rest.empty() && isSeparator(rest.back());
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !isSeparator(rest[end])) ++end;
    // Empty pieces from leading, doubled or trailing separators are dropped.
    if (end > start) {
      if (end - start > kMaxComponent) fail(kBadFileName, "name too long:", name);
      out.components.emplace_back(rest.substr(start, end - start));
    }
    start = end + 1;
  }
  return out;
}

// An exact name wins even if others differ from it only in case; the directory is scanned only
// when there is none.
std::optional<std::string> FileService::findEntry(const std::string& dir, const std::string& component) {
  if (system_->status(joinPath(dir, component))) return component;
  if (component == "." || component == "..") return std::nullopt;
  std::vector<DirectoryEntry> entries;
  try {
    entries = system_->listDirectory(orCurrent(dir));
  } catch (const Failure&) {
    return std::nullopt;  // an unreadable directory hides its names
  }
  std::optional<std::string> found;
  for (const DirectoryEntry& e : entries) {
    if (!equalNoCase(e.name, component)) continue;
    if (found) return std::nullopt;  // two names differ only in case: neither is meant
    found = e.name;
  }
  return found;
}

std::string FileService::resolveDirectory(const SplitName& s, std::size_t count, std::optional<int>* depthOut) {
  std::string dir = s.base;
  // An empty depth never equals 0, so ".." is then followed like any other component. For
  // "C:\A\..\..\B" the depth goes 0, 1, 0, the second ".." is skipped, and the result is B in the
  // root.
  std::optional<int> depth = s.depth;
  for (std::size_t i = 0; i < count; ++i) {
    if (s.components[i] == "..") {
      // As in DOS, ".." at a drive's root is the root: no name leads above
      // the directory a drive stands for.
      if (depth == 0) continue;
      if (depth) --*depth;
    } else if (depth && s.components[i] != ".") {
      ++*depth;
    }
    std::optional<std::string> entry = findEntry(dir, s.components[i]);
    if (!entry) fail(kPathNotFound, "no directory", joinPath(dir, s.components[i]));
    dir = joinPath(dir, *entry);
    // A file in the middle of a name is reported as a missing path (76), not as a missing file
    // (53).
    std::optional<FileStatus> st = system_->status(dir);
    if (!st || !st->directory) fail(kPathNotFound, "not a directory:", dir);
  }
  if (depthOut) *depthOut = depth;
  return dir;
}

std::string FileService::hostPath(const std::string& name, bool mustExist) {
  SplitName s = split(name, false);
  if (s.components.empty()) return orCurrent(s.base);
  const std::string& last = s.components.back();
  // These name directories, so they go through resolveDirectory, where ".." is held at a drive's
  // root.
  if (last == "." || last == "..") return orCurrent(resolveDirectory(s, s.components.size()));
  std::string dir = resolveDirectory(s, s.components.size() - 1);
  if (std::optional<std::string> entry = findEntry(dir, last)) return joinPath(dir, *entry);
  if (mustExist) fail(kFileNotFound, "no file", joinPath(dir, last));
  return joinPath(dir, last);
}

std::string FileService::readFile(const std::string& name, std::size_t limit) {
  return readHostFile(*system_, hostPath(name, true), limit);
}

// Since hostPath finds an existing entry without case, saving "readme.txt" over "README.TXT" keeps
// the spelling on disk.
void FileService::replaceFile(const std::string& name, std::string_view bytes) {
  replaceHostFile(*system_, hostPath(name, false), bytes, tempCounter_);
}

void FileService::removeFile(const std::string& name) { system_->remove(hostPath(name, true)); }

void FileService::changeDirectory(const std::string& path) {
  if (path.empty()) return;
  SplitName s = split(path, false);
  std::optional<int> depth;
  std::string dir = orCurrent(resolveDirectory(s, s.components.size(), &depth));
  // This comes before the drive's record is updated, so a failed change leaves the record as it
  // was.
  system_->changeDirectory(dir);
  // A name without a drive letter moves only the process's directory; names starting with "C:"
  // still begin where that drive was last set.
  if (path.size() >= 2 && path[1] == ':') {
    driveCurrent_[upper(path[0])] = dir;
    driveDepth_[upper(path[0])] = depth.value_or(0);
  }
}

// The process's directory is not touched, so names without a drive letter resolve as before.
void FileService::selectDriveRoot(char letter) {
  const std::string& root = driveRoot(letter);
  driveCurrent_[upper(letter)] = root;
  driveDepth_[upper(letter)] = 0;
}

FileListing FileService::listFiles(const std::string& directoryAndPattern) {
  SplitName s = split(directoryAndPattern, true);
  // "DIR\" lists what is in DIR, while "DIR" is itself the pattern and yields just the entry
  // "DIR\".
  bool patternGiven = !s.components.empty() && !s.endsWithSeparator;
  std::string pattern = patternGiven ? s.components.back() : "*";
  std::size_t dirCount = s.components.size() - (patternGiven ? 1 : 0);
  // split let wildcards through in every component, but only the last may hold them.
  for (std::size_t i = 0; i < dirCount; ++i)
    if (s.components[i].find_first_of("*?") != std::string::npos)
      fail(kBadFileName, "wildcard in a directory:", directoryAndPattern);
  const std::string dir = orCurrent(resolveDirectory(s, dirCount));

  FileListing listing;
  for (DirectoryEntry& e : system_->listDirectory(dir)) {
    if (e.name == "." || e.name == "..") continue;
    // Hidden names (our temporary files among them) only when asked for.
    if (e.name.front() == '.' && pattern.front() != '.') continue;
    if (!matchesDosPattern(e.name, pattern)) continue;
    // The "\" is added after matching, so patterns never see it.
    listing.names.push_back(e.directory ? e.name + "\\" : e.name);
  }
  // An empty directory ends here too, even with the pattern "*".
  if (listing.names.empty()) fail(kFileNotFound, "no file matches", joinPath(dir, pattern));
  std::sort(listing.names.begin(), listing.names.end(), lessNoCase);
  listing.freeBytes = system_->freeSpace(dir);
  return listing;
}

}  // namespace tg
