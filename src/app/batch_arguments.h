// The values of the batch run's options read from their text: a cell and
// what is typed into it (--set), a range (--print, --csv), the
// recalculation order (--order) and the pass limit (--passes). Each gives
// the value, or nothing with the reason in `why` for the usage message;
// also the header's cells of a case file and --jobs.
// Which options go together is command_line.cpp's job.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/options.h"
#include "sheet/cell_names.h"

namespace tg {

// A cell of the sheet (A0..Y75, letters in either case, blanks around it
// allowed): a --cases header's field.
std::optional<CellRef> readCellName(std::string_view value, std::string& why);

// CELL=TEXT: a cell of the sheet (A0..Y75, letters in either case) and a
// text given as UTF-8, every character one that code page 437 has.
std::optional<CellSetting> readCellSetting(std::string_view value, std::string& why);

// A text given as UTF-8 in code page 437, every character one that it has
// and no control character.
std::optional<std::string> readCellText(std::string_view value, std::string& why);

// A cell or a range as the range prompts read it (A0..C5, A0.C5, A0,C5,
// A0..5, letters in either case), naming at least one cell of the sheet.
std::optional<CellBlock> readCellRange(std::string_view value, std::string& why);

std::optional<RecalcOrder> readRecalcOrder(std::string_view value, std::string& why);

// The most sweeps --passes allows: a sheet that never settles stops within
// minutes, not hours.
inline constexpr int kMaxPassLimit = 1000000;

// A whole number of sweeps from 1 to kMaxPassLimit.
std::optional<int> readPassLimit(std::string_view value, std::string& why);

// The number of threads of a case table, 1 to kMaxJobs.
std::optional<int> readJobCount(std::string_view value, std::string& why);

}  // namespace tg
