#include "app/case_file.h"

#include <algorithm>

#include "app/batch_arguments.h"
#include "files/csv_records.h"

namespace tg {

namespace {

std::string lineText(int line) { return "line " + std::to_string(line) + ": "; }

std::string countText(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

CaseFileRead refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

// The header's fields as cells, each once.
std::optional<std::string> readHeader(const CsvRecord& header, int line, std::vector<CellRef>& inputs) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& field = header[i];
    std::string why;
    const std::optional<CellRef> cell = readCellName(field, why);
    if (!cell) {
      if (field.find_first_not_of(' ') == std::string::npos)
        why = "field " + std::to_string(i + 1) + " is empty, where it must name an input cell";
      return lineText(line) + why;
    }
    if (std::find(inputs.begin(), inputs.end(), *cell) != inputs.end())
      return lineText(line) + referenceText(cell->row, cell->col) + " is named twice";
    inputs.push_back(*cell);
  }
  return std::nullopt;
}

// One case's fields as cell texts.
std::optional<std::string> readCase(const CsvRecord& record, int line, const std::vector<CellRef>& inputs,
                                    CaseTable::Case& out) {
  if (record.size() != inputs.size())
    return lineText(line) + countText(record.size(), "field", "fields") + ", where the header names " +
           countText(inputs.size(), "cell", "cells");
  out.line = line;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    std::string why;
    std::optional<std::string> text = readCellText(record[i], why);
    if (!text) return lineText(line) + referenceText(inputs[i].row, inputs[i].col) + ": " + why;
    out.texts.push_back(std::move(*text));
  }
  return std::nullopt;
}

}  // namespace

CaseFileRead readCaseFile(std::string_view bytes) {
  CaseTable table;
  bool header = true;
  // A quoting fault anywhere is told before a fault of a line's fields.
  std::optional<std::string> problem;
  const std::optional<CsvFault> fault = visitCsvRecords(bytes, [&](CsvRecord& record, const CsvRecordPlace& place) {
    if (problem || place.empty) return;
    if (header) {
      problem = readHeader(record, place.line, table.inputs);
      header = false;
      return;
    }
    CaseTable::Case one;
    problem = readCase(record, place.line, table.inputs, one);
    if (!problem) table.cases.push_back(std::move(one));
  });
  if (fault) return refused(lineText(fault->line) + fault->what);
  if (problem) return refused(*problem);
  if (header) return refused("the file is empty: its first line must name the input cells (B0,B3)");
  if (table.cases.empty()) return refused("no cases: only the header line, and no line of values below it");
  return {std::move(table), {}};
}

}  // namespace tg
