#include "platform/devices/graph_file.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/failure.h"
#include "platform/temporary_files.h"

namespace tg {

namespace {

std::string upperCase(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

std::string graphFileName(int n, std::string_view extension) {
  return "GRAPH" + std::to_string(n) + std::string(extension);
}

[[noreturn]] void allTaken() {
  throw Failure(kPathFileAccess, "every name GRAPH1 .. GRAPH" + std::to_string(kMostGraphFiles) + " is taken");
}

// The pictures written whole beside their names-to-be, and where each
// stands now: its temporary file, or the name it was given.
struct Pictures {
  FileSystem& files;
  std::vector<std::string> temps;
  std::vector<std::string> placed;

  // Gives the pictures the names of number n; false, with every picture
  // back in its temporary file, when another run made one of them meanwhile.
  bool place(const std::string& dir, int n, std::span<const GraphFile> pictures) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const std::string path = joinPath(dir, graphFileName(n, pictures[i].extension));
      try {
        files.renameNoReplace(temps[i], path);
      } catch (const Failure&) {
        if (!files.status(path)) throw;
        unplace();
        return false;
      }
      placed.push_back(path);
    }
    return true;
  }

  void unplace() {
    for (std::size_t i = 0; i < placed.size(); ++i) files.rename(placed[i], temps[i]);
    placed.clear();
  }

  // After a failure: nothing of the pictures stays, under any name.
  void remove() {
    for (const std::string& path : placed) removeIfPossible(files, path);
    for (const std::string& temp : temps) removeIfPossible(files, temp);
  }
};

}  // namespace

std::vector<std::string> keepGraphFiles(FileSystem& files, const std::string& directory,
                                        std::span<const GraphFile> pictures) {
  const std::string dir = directory.empty() ? "." : directory;
  std::set<std::string> taken;
  for (const DirectoryEntry& entry : files.listDirectory(dir)) taken.insert(upperCase(entry.name));
  auto free = [&](int n) {
    return std::none_of(pictures.begin(), pictures.end(),
                        [&](const GraphFile& p) { return taken.count(graphFileName(n, p.extension)) > 0; });
  };
  int n = 1;
  while (n <= kMostGraphFiles && !free(n)) ++n;
  if (n > kMostGraphFiles) allTaken();

  // The temporary files of the whole series share their form's name, to be
  // cleaned up by.
  Pictures kept{files, {}, {}};
  unsigned counter = 0;
  try {
    for (const GraphFile& picture : pictures)
      kept.temps.push_back(writeTempFileBeside(files, joinPath(dir, "GRAPH" + std::string(picture.extension)),
                                               picture.bytes, counter));
    for (; n <= kMostGraphFiles; ++n) {
      if (!free(n) || !kept.place(dir, n, pictures)) continue;
      files.syncDirectory(dir);
      std::vector<std::string> names;
      for (const GraphFile& picture : pictures) names.push_back(graphFileName(n, picture.extension));
      return names;
    }
  } catch (...) {
    kept.remove();
    throw;
  }
  kept.remove();
  allTaken();
}

}  // namespace tg
