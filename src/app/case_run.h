// A case table, thermogrid --recalc FILE --cases CASES.csv --result RANGE:
// the sheet is loaded once (batch_run.h); each case is typed into a fresh
// copy of it as --set types (batch_entry.h), recalculated as the single
// run recalculates, and written as one CSV line, its input cells' values
// then its result cells', in the order of the cases. Cases run on --jobs
// threads, each on copies of its own: the loaded records are only read
// while the threads run, so the output is the same for any number of them.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "app/batch_records.h"
#include "app/case_file.h"
#include "app/case_table_host.h"
#include "app/options.h"
#include "formula/recalculation.h"
#include "platform/file_service.h"

namespace tg {

// What one case gives.
struct CaseResult {
  std::string line;      // the CSV record, UTF-8, ended by CR LF
  std::string messages;  // the lines for standard error, each "case N: ..."
  bool failed = false;
};

// How each case is recalculated and what is written of it.
struct CaseSettings {
  RecalcOrder order = RecalcOrder::Columns;
  int passLimit = kDefaultPassLimit;
  std::vector<CellBlock> results;
};

// Runs cases one after the other on records of its own, each from the
// loaded records as they are; those are only read.
class CaseRunner {
 public:
  CaseRunner(const BatchRecords& loaded, const CaseTable& table, const CaseSettings& how);

  // Case `index` (from 0; its messages say index + 1).
  CaseResult run(std::size_t index);

 private:
  const BatchRecords& loaded_;
  const CaseTable& table_;
  const CaseSettings& how_;
  std::unique_ptr<BatchRecords> records_;
  // Reused case after case: each new stream takes a count on the global
  // locale, which every thread would then be counting at once.
  std::ostringstream messages_;
};

// Reads the case file (batch.casesFile; "-" is standard input) and runs the
// cases on `base`, the sheet loaded with --set typed in. Standard output
// gets the lines, standard error each case's messages in the same order.
// Returns the exit status: 0, 1 when a case failed, 2 for a case file that
// is no case table and 3 for one that could not be read (both before any
// case runs), 3 when standard output could not be written. A stop signal
// (host.stopSignal) ends the run after the line it came during: the lines
// so far are flushed, whole, and ProgramExit carries the signal.
int runCaseTable(const BatchRecords& base, const BatchOptions& batch, FileService& files, const CaseTableHost& host,
                 std::ostream& out, std::ostream& err);

}  // namespace tg
