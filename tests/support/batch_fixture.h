// The batch run on the host's files in a scratch directory, run from its
// command line as main() runs it, with standard input, standard output and
// standard error in memory; the file calls can be made to fail.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch_run.h"
#include "app/command_line.h"
#include "files/native_file.h"
#include "files/temp_dir.h"
#include "support/csv_reader.h"
#include "support/faulty_file_system.h"
#include "support/sheet_cells.h"

namespace tg::testing {

struct Result {
  int status = 0;
  std::string out, err;
};

class BatchFixture : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (dir / name).string(); }
  void writeSheet(const std::string& name, const std::vector<Cell>& cells) const {
    dir.write(name, formatNativeWorksheet(sheetOf(cells), SheetView{}));
  }
  // The next run's file calls fail as `faults` is told.
  FaultyFileSystem& withFaults() {
    auto faulty = std::make_unique<FaultyFileSystem>(std::make_unique<PosixFileSystem>());
    faults_ = faulty.get();
    system_ = std::move(faulty);
    return *faults_;
  }

  // thermogrid ARGS..., as main() runs it: a refused command line is
  // status 2 and its reason. Standard input holds `input`; `host` says
  // where the progress goes, the clock and the cores.
  Result run(const std::vector<std::string>& args, const std::string& input = "", CaseTableHost host = {}) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    const CommandLine line = parseCommandLine(views);
    if (line.action != CommandLine::Action::Batch) return {kBatchBadUsage, "", line.error};
    std::unique_ptr<FileSystem> system = system_ ? std::move(system_) : std::make_unique<PosixFileSystem>();
    FileService files(std::move(system), line.options.drives);
    std::istringstream in(input);
    if (!host.standardInput) host.standardInput = &in;
    std::ostringstream out, err;
    Result result;
    result.status = runBatch(line.batch, files, out, err, host);
    result.out = out.str();
    result.err = err.str();
    return result;
  }
  // The CSV of `range` after the run, which must end with `status`.
  CsvRecords csvAfter(std::vector<std::string> args, const std::string& range, int status = kBatchSucceeded) {
    args.insert(args.end(), {"--csv", range});
    const Result r = run(args);
    EXPECT_EQ(r.status, status) << r.err;
    return readCsv(r.out);
  }

  TempDir dir;

 private:
  std::unique_ptr<FileSystem> system_;
  FaultyFileSystem* faults_ = nullptr;
};

}  // namespace tg::testing
