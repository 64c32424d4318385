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
  const CsvText csv = readCsvText(bytes);
  if (csv.faultLine) return refused(lineText(*csv.faultLine) + csv.fault);
  CaseTable table;
  bool header = true;
  for (std::size_t r = 0; r < csv.records.size(); ++r) {
    const CsvRecordPlace& place = csv.places[r];
    if (place.empty) continue;
    if (header) {
      if (auto problem = readHeader(csv.records[r], place.line, table.inputs)) return refused(*problem);
      header = false;
      continue;
    }
    CaseTable::Case one;
    if (auto problem = readCase(csv.records[r], place.line, table.inputs, one)) return refused(*problem);
    table.cases.push_back(std::move(one));
  }
  if (header) return refused("the file is empty: its first line must name the input cells (B0,B3)");
  if (table.cases.empty()) return refused("no cases: only the header line, and no line of values below it");
  return {std::move(table), {}};
}

}  // namespace tg
