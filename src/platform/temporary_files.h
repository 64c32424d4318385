// Writing files so that no failure and no kill loses the old one: new bytes
// go to a temporary file beside the target, are synced, and the temporary
// file is renamed over the target (or into a free name) only then. A failure removes the
// temporary file and leaves the target as it was; the temporary files of a
// killed save are removed by the next save of the same name. On the host's
// calls of file_system.h; DOS names are file_service.h's.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tg {

// Whether a write waits until its bytes and names are on the disk. Saves
// do; a file rewritten after every command (the recovery file) need not,
// and may lose its last seconds to a power cut.
enum class Durability { Synced, Unsynced };

// Writes `bytes` to the file just created at `path`, open as `fd`, with the
// owner, group and permission bits of `like` when given, syncs (unless
// Unsynced) and closes it: only then does it count as written. A failure
// closes it if it is still open, removes it and throws the failing call's
// Failure.
void writeNewFile(FileSystem& files, const std::string& path, int fd, std::string_view bytes,
                  const FileStatus* like = nullptr, Durability durability = Durability::Synced);

// A new temporary file beside the host path `target`, holding `bytes` whole
// (writeNewFile), ready to be renamed into place; its path. The temporary
// files that killed saves of the same name left are removed first.
// `counter` numbers the temporary files of this process.
std::string writeTempFileBeside(FileSystem& files, const std::string& target, std::string_view bytes,
                                unsigned& counter, const FileStatus* like = nullptr,
                                Durability durability = Durability::Synced);

// Creates or replaces the file at the host path `path` through a temporary
// file beside it, which takes the old file's owner, group and permission
// bits. A directory or a file marked read-only is refused. A symbolic link
// stays one: the file it leads to is replaced. A file with several names
// (hard links) is rewritten in place, so that every name sees the new
// contents, after a synced copy of its old contents has been written beside
// it; the copy is removed once the file is whole again.
// (Unsynced: nothing waits for the disk, but for the copy of a file of
// several names.)
void replaceHostFile(FileSystem& files, const std::string& path, std::string_view bytes, unsigned& counter,
                     Durability durability = Durability::Synced);

// Clearing away what a failed or killed save left: the failure that matters
// is the one already being reported, or none.
void removeIfPossible(FileSystem& files, const std::string& path);

// The temporary file a save of `base` writes beside it first: a short name of
// fixed length (".tg-", 8 hex digits of the base name, the process id and a
// counter), so even the longest target name leaves room for it.
std::string saveTempName(std::string_view base, long pid, unsigned counter);

}  // namespace tg
