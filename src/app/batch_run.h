// The batch run, thermogrid --recalc FILE: the worksheet retrieved as File
// Retrieve reads it, the --set texts typed into their cells, F9's
// recalculation under a pass limit, the save, and the printouts and CSV on
// standard output; no terminal, no keys. The engine reports through
// BatchDisplay (batch_display.h); the options are read in command_line.h.
#pragma once

#include <ostream>

#include "app/case_table_host.h"
#include "app/options.h"
#include "platform/file_service.h"

namespace tg {

enum BatchStatus {
  kBatchSucceeded = 0,      // every formula evaluated
  kBatchFormulaFailed = 1,  // a formula failed, or the sheet still iterated at the pass limit
  kBatchBadUsage = 2,       // the command line was refused (before anything ran)
  kBatchFileFailed = 3,     // FILE could not be read, OUT or standard output not written
  kBatchStopped = 4,        // a failure nothing foresaw stopped the run
};

// Standard output gets the printouts and the CSV, in the order asked for,
// written only when everything before them succeeded; standard error one
// line per turbine call whose value the method extrapolates ("warning: B7:
// @GE_HPS1 pitch dia 60 outside 30-46"), which changes no exit status, one
// line per failed cell ("C12: Evaluation error in @ELEP") and the message
// of a file that failed. Returns the exit status.
// With --cases, the case table instead (case_run.h), which reads standard
// input and shows its progress through `host`.
int runBatch(const BatchOptions& batch, FileService& files, std::ostream& out, std::ostream& err,
             const CaseTableHost& host = {});

}  // namespace tg
