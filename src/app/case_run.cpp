#include "app/case_run.h"

#include <chrono>
#include <istream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/batch_entry.h"
#include "app/batch_report.h"
#include "app/batch_run.h"
#include "app/case_progress.h"
#include "app/case_threads.h"
#include "files/csv_values.h"
#include "platform/cp437.h"
#include "platform/failure.h"

namespace tg {

namespace {

constexpr const char* kStandardInput = "-";

// The lines of `text`, each with `prefix` in front.
std::string prefixedLines(std::string_view text, const std::string& prefix) {
  std::string out;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    out.append(prefix).append(text.substr(0, end)).push_back('\n');
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return out;
}

// One case's record: the input cells, then the result cells row by row, as
// --csv writes them.
std::string caseLine(const Sheet& sheet, const std::vector<CellRef>& inputs, const std::vector<CellBlock>& results) {
  std::string record;
  bool first = true;  // an empty first field still takes its place
  auto field = [&](int row, int col) {
    if (!first) record.push_back(',');
    first = false;
    record += csvValue(sheet.cellText[row][col], sheet.cellAttr[row][col]);
  };
  for (const CellRef& cell : inputs) field(cell.row, cell.col);
  for (const CellBlock& block : results)
    for (int row = block.firstRow; row <= block.lastRow; ++row)
      for (int col = block.firstCol; col <= block.lastCol; ++col) field(row, col);
  // A cell's control byte goes out as its glyph: only the record's end
  // ends the line.
  return utf8AsShown(record) + std::string(kCsvRecordEnd);
}

// The case file's bytes, or nothing with the message told on `err`.
std::optional<std::string> caseFileBytes(const std::string& name, FileService& files, const CaseTableHost& host,
                                         std::ostream& err) {
  if (name != kStandardInput) {
    try {
      // As large as standard input may hold: a case table of millions of
      // lines is no worksheet.
      return files.readFile(name, std::numeric_limits<std::size_t>::max());
    } catch (const Failure& failure) {
      err << "thermogrid: cannot read " << fileMessage(name, failure) << '\n';
      return std::nullopt;
    }
  }
  std::string bytes;
  if (host.standardInput) {
    bytes.assign(std::istreambuf_iterator<char>(*host.standardInput), std::istreambuf_iterator<char>());
    if (!host.standardInput->bad()) return bytes;
  }
  err << "thermogrid: cannot read the cases from standard input\n";
  return std::nullopt;
}

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

CaseRunner::CaseRunner(const BatchRecords& loaded, const CaseTable& table, const CaseSettings& how)
    : loaded_(loaded), table_(table), how_(how), records_(std::make_unique<BatchRecords>()) {}

CaseResult CaseRunner::run(std::size_t index) {
  BatchRecords& r = *records_;
  r.startFrom(loaded_);
  const CaseTable::Case& one = table_.cases[index];
  for (std::size_t i = 0; i < table_.inputs.size(); ++i)
    typeIntoCell(r.engine, {table_.inputs[i].row, table_.inputs[i].col, one.texts[i]});
  const RecalcResult recalc = recalculateSheet(r.engine, how_.order, how_.passLimit, SweepAgain::UntilSettled);
  messages_.str("");
  CaseResult result;
  result.failed = reportRecalculation(r, recalc, how_.passLimit, messages_);
  result.messages = prefixedLines(messages_.view(), "case " + std::to_string(index + 1) + ": ");
  result.line = caseLine(r.sheet, table_.inputs, how_.results);
  return result;
}

int runCaseTable(const BatchRecords& base, const BatchOptions& batch, FileService& files, const CaseTableHost& host,
                 std::ostream& out, std::ostream& err) {
  const std::optional<std::string> bytes = caseFileBytes(batch.casesFile, files, host, err);
  if (!bytes) return kBatchFileFailed;
  const CaseFileRead read = readCaseFile(*bytes);
  if (!read.table) {
    err << "thermogrid: " << (batch.casesFile == kStandardInput ? "standard input" : batch.casesFile) << ": "
        << read.problem << '\n';
    return kBatchBadUsage;
  }
  const CaseTable& table = *read.table;
  const CaseSettings how{batch.order.value_or(recalcOrderOf(base.sheet)), batch.passLimit, batch.results};

  CaseProgress progress(host.progress, table.cases.size(), host.clock ? host.clock : steadySeconds);
  bool failed = false, written = true;
  int stoppedBy = 0;
  CaseWork work;
  work.newWorker = [&]() -> CaseWork::Runner {
    auto runner = std::make_shared<CaseRunner>(base, table, how);
    return [runner](std::size_t index) { return runner->run(index); };
  };
  work.write = [&](std::size_t, CaseResult& result) {
    if (!result.messages.empty()) {
      progress.wipe();
      err << result.messages;
    }
    failed = failed || result.failed;
    out << result.line;
    written = static_cast<bool>(out);
    // A signal stops the run between lines, never inside one.
    if (host.stopSignal) stoppedBy = host.stopSignal();
    return written && stoppedBy == 0;
  };
  work.waiting = [&](std::size_t done) { progress.update(done); };
  runCasesInOrder(table.cases.size(), batch.jobs.value_or(host.cores), work);
  progress.wipe();
  out.flush();
  if (stoppedBy != 0) throw ProgramExit{128 + stoppedBy, stoppedBy};
  if (!written || !out) {
    err << "thermogrid: standard output could not be written\n";
    return kBatchFileFailed;
  }
  return failed ? kBatchFormulaFailed : kBatchSucceeded;
}

}  // namespace tg
