// A file of another program's format made in memory, before it is written:
// its bytes, and how many labels it had to cut to the longest text the
// format holds.
#pragma once

#include <string>

namespace tg {

struct FileBytes {
  std::string bytes;
  int labelsCut = 0;
};

}  // namespace tg
