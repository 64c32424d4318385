// A file service for tests: its C: is a scratch directory, which is the
// current directory too (restored afterwards), and its file calls fail on
// request (faulty_file_system.h). A test gives other drives by overriding
// drives().
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "files/temp_dir.h"
#include "platform/file_service.h"
#include "support/faulty_file_system.h"

namespace tg::testing {

class FileServiceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::current_path(dir.path());
    auto faulty = std::make_unique<FaultyFileSystem>(std::make_unique<PosixFileSystem>());
    faults = faulty.get();
    files = std::make_unique<FileService>(std::move(faulty), drives());
  }
  virtual FileService::DriveMap drives() { return {{'C', dir.str()}}; }

  TempDir dir;
  CurrentDirectoryGuard cwd;
  FaultyFileSystem* faults = nullptr;
  std::unique_ptr<FileService> files;
};

}  // namespace tg::testing
