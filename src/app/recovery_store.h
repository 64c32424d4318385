// Where the recovery files are kept: one per running program, in the user's
// state directory ($XDG_STATE_HOME/thermogrid, else
// ~/.local/state/thermogrid), named by the program's process id
// ("recovery-4711.TG1"). A write goes through a temporary file and a rename,
// so a kill at any moment leaves the last whole file. What the file holds is
// files/recovery_file.h's; when it is written, the sheet keeper's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/recovery_file.h"
#include "platform/file_service.h"

namespace tg {

// The directory of the recovery files: `xdgStateHome` when it is an
// absolute path, else `home`/.local/state, with "/thermogrid"; empty when
// neither gives one. Either may be null (not set).
std::string recoveryDirectoryFor(const char* xdgStateHome, const char* home);

// A recovery file that a program no longer running left.
struct LeftBehind {
  std::string path;
  std::string bytes;
  RecoveryHeader header;
};

// Each operation takes the host's file calls it goes through.
class RecoveryStore {
 public:
  // `directory` empty: no recovery file is kept.
  RecoveryStore(std::string directory, long pid);

  bool enabled() const { return !directory_.empty(); }
  const std::string& directory() const { return directory_; }
  // This program's recovery file.
  const std::string& path() const { return path_; }

  // Makes the directory (and those above it) when missing, then writes the
  // file. A failure throws its Failure and leaves the last whole file.
  void write(FileSystem& files, std::string_view bytes, Durability durability);
  // This program's file, when there; a failure to remove it changes nothing
  // the user must know.
  void remove(FileSystem& files);

  // The recovery files of programs that no longer run, the newest first.
  // Files that cannot be read or are no recovery files are passed over.
  std::vector<LeftBehind> leftBehind(FileSystem& files) const;
  // The file becomes this program's own (its sheet is taken up again).
  void adopt(FileSystem& files, const LeftBehind& file) const;
  // The file moves to a name of its own in the same directory, named after
  // its sheet and the time of its change ("PLANT-2027-03-01-1405.TG1"), and
  // stays until the user removes it; returns its new path.
  std::string keepAside(FileSystem& files, const LeftBehind& file) const;

 private:
  void makeDirectory(FileSystem& files) const;

  std::string directory_;
  std::string path_;
  long pid_;
  unsigned tempCounter_ = 0;
};

}  // namespace tg
