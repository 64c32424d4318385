// Comma-separated values as RFC 4180 has them, split into records of
// fields: fields separated by commas; a field in double quotes holds
// commas, line ends and quotes (doubled inside); records end at CR LF, LF
// or CR. Forgiving where other programs are: a UTF-8 byte-order mark at
// the start is passed over, a quote inside an unquoted field and text after
// a closing quote are kept as they stand, a quote never closed runs to the
// end, and the last record needs no line end. The fields are the file's
// bytes (UTF-8 splits cleanly at these ASCII characters); what they mean is
// the caller's (csv_file.h puts them on the sheet, app/case_file.h reads a
// case table). Pure.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

using CsvRecord = std::vector<std::string>;

// An empty line is a record of one empty field; nothing after the last
// line end is no record.
std::vector<CsvRecord> parseCsvRecords(std::string_view bytes);

// The same records one at a time with where each stands, none kept (a case
// table of millions of lines costs what one record does), and the first
// place where a reader that must not guess would stop, for files whose
// faults are told by their line.
struct CsvRecordPlace {
  int line = 0;        // where the record starts, counted from 1
  bool empty = false;  // an empty line (where "" is a record of one empty field too)
};
// A quote never closed (it takes every line after it) or text after a
// closing quote: the first one's line and what it is.
struct CsvFault {
  int line = 0;
  std::string what;
};
using CsvVisitor = std::function<void(CsvRecord& record, const CsvRecordPlace& place)>;
std::optional<CsvFault> visitCsvRecords(std::string_view bytes, const CsvVisitor& visit);

}  // namespace tg
