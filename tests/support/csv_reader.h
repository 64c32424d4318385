// A strict reader of comma-separated values as RFC 4180 writes them
// (records ended by CR LF, fields in double quotes when they hold a comma,
// a quote or a line end, quotes inside doubled), to read back what the
// program writes without trusting its own writer. Anything else fails the
// test that calls it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tg::testing {

using CsvRecords = std::vector<std::vector<std::string>>;

inline CsvRecords readCsv(std::string_view text) {
  CsvRecords records;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      for (++i;; ++i) {
        if (i >= text.size()) {
          ADD_FAILURE() << "a quoted field does not end";
          return records;
        }
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field.push_back('"');
            ++i;
            continue;
          }
          ++i;
          break;
        }
        field.push_back(text[i]);
      }
    }
    while (i < text.size() && text[i] != ',' && text[i] != '\r') {
      if (text[i] == '"' || text[i] == '\n') ADD_FAILURE() << "a quote or line feed outside quotes at " << i;
      field.push_back(text[i++]);
    }
    if (i >= text.size()) {
      ADD_FAILURE() << "the last record has no CR LF";
      return records;
    }
    record.push_back(std::move(field));
    field.clear();
    if (text[i] == ',') {
      ++i;
      continue;
    }
    if (text.substr(i, 2) != "\r\n") ADD_FAILURE() << "a CR without LF at " << i;
    i += 2;
    records.push_back(std::move(record));
    record.clear();
  }
  return records;
}

}  // namespace tg::testing
