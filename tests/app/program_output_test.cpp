// The batch run of the real program when its standard output cannot be
// written: closed, or a pipe whose reader has gone. It ends with status 3
// and says why on standard error, never by SIGPIPE; the save asked for is
// made all the same, and no output lands in it.
#include <gtest/gtest.h>

#include <string>

#include "files/native_file.h"
#include "files/temp_dir.h"
#include "sheet/cell_entry_rules.h"
#include "sheet/sheet.h"
#include "support/program_process.h"

namespace tg {
namespace {

using testing::ClosedOutput;
using testing::ProcessEnd;

TEST(ProgramOutput, ABatchRunWhoseOutputCannotBeWrittenEndsWithStatus3) {
  testing::TempDir dir;
  Sheet sheet;
  for (auto& row : sheet.cellText) row.fill(kBlankCellText);
  storeLabelOrNumber(sheet, 0, 0, "5");
  shrinkUsedExtents(sheet);
  dir.write("P.TG1", formatNativeWorksheet(sheet, SheetView{}));
  for (ClosedOutput closed : {ClosedOutput::Descriptor, ClosedOutput::Pipe}) {
    SCOPED_TRACE(closed == ClosedOutput::Pipe ? "a pipe nobody reads" : "closed");
    std::filesystem::remove(dir / "OUT.TG1");
    const testing::BatchEnd run = testing::runWithClosedOutput(
        {"--recalc", (dir / "P.TG1").string(), "--save", (dir / "OUT.TG1").string(), "--csv", "A0"}, closed);
    EXPECT_EQ(run.end, (ProcessEnd{true, 3, 0}));
    EXPECT_EQ(run.errors, "thermogrid: standard output could not be written\n");
    EXPECT_EQ(dir.read("OUT.TG1"), dir.read("P.TG1"));
  }
}

}  // namespace
}  // namespace tg
