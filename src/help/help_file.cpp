#include "help/help_file.h"

#include <system_error>

#include "platform/failure.h"

namespace tg {

namespace {
constexpr const char* kHelpFileName = "HELP.DOC";
constexpr int kFileNotFound = 53;
}  // namespace

std::vector<std::filesystem::path> defaultHelpDirectories() {
  std::vector<std::filesystem::path> dirs{"."};
#ifdef TG_DATA_DIR
  dirs.emplace_back(TG_DATA_DIR);
#endif
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) dirs.push_back(self.parent_path());
  return dirs;
}

void openHelpFile(HelpState& help) {
  help.file.close();
  for (const auto& dir : help.searchDirectories) {
    std::error_code ec;
    const std::filesystem::path candidate = dir / kHelpFileName;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    help.file.clear();
    help.file.open(candidate, std::ios::binary);
    if (help.file.is_open()) return;
  }
  throw Failure(kFileNotFound);
}

bool helpFileAtEnd(HelpState& help) {
  return !help.file.is_open() || help.file.peek() == std::ifstream::traits_type::eof();
}

std::string readHelpLine(HelpState& help) {
  std::string line;
  std::getline(help.file, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace tg
