// File-name state of the File menu, kept for the whole run.
#pragma once

#include <string>

namespace tg {

struct FileState {
  std::string currentDrive;  // empty, or a letter and ":\"
  std::string currentPath;
  std::string fileListPattern = "*.TG1";
  std::string enteredFileName;
  std::string currentFileName;
};

}  // namespace tg
