// A case file read and checked whole before any case runs, so that a bad
// line stops the run before its first output: CSV (files/csv_records.h),
// the first line naming input cells (B0,B3), each further line one case of
// their texts, as UTF-8. Empty lines are passed over. Every fault is told
// with the line it is on. Pure; case_run.h runs the cases.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/cell_names.h"

namespace tg {

struct CaseTable {
  std::vector<CellRef> inputs;  // in the header's order, each once
  struct Case {
    int line = 0;
    std::vector<std::string> texts;  // one per input, in code page 437
  };
  std::vector<Case> cases;  // in the file's order; at least one
};

struct CaseFileRead {
  std::optional<CaseTable> table;
  std::string problem;  // when there is no table: "line 5: 3 fields, where the header names 2 cells"
};

CaseFileRead readCaseFile(std::string_view bytes);

}  // namespace tg
