// Scenario tests of the program in a scratch directory that is drive C:
// and the current directory (restored afterwards), with keys by name in
// lists, and the names in a directory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/temp_dir.h"
#include "support/scenario.h"

namespace tg::testing {

using Keys = std::vector<std::string>;

// The keys, then a run until the script is used up.
inline void press(Scenario& s, const Keys& keys) {
  for (const std::string& key : keys) s.keys({key});
  s.run();
}

// The same, then a moment with no key waiting.
inline void pressThenPause(Scenario& s, const Keys& keys) {
  for (const std::string& key : keys) s.keys({key});
  s.platform.pushIdle(1);
  s.run();
}

// The names in a directory, sorted; none when it is not there.
inline std::vector<std::string> namesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(dir)) return names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class ScratchDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::current_path(dir.path()); }
  Options scratchOptions() const {
    Options options;
    options.drives = {{'C', dir.str()}};
    return options;
  }
  // A new program, in place of the one before.
  Scenario& start(Options options) {
    scenario = std::make_unique<Scenario>(std::move(options));
    return *scenario;
  }
  Scenario& start() { return start(scratchOptions()); }

  TempDir dir;
  CurrentDirectoryGuard cwd;
  std::unique_ptr<Scenario> scenario;
};

}  // namespace tg::testing
