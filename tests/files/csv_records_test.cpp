// CSV split into records with where each stands: quoting as RFC 4180 has
// it, every kind of line end, empty lines told from "", and the faults a
// reader that must not guess stops at, with their line; the forgiving
// records are the same either way.
#include "files/csv_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {
namespace {

// Every record with its place, and the fault, as visitCsvRecords tells them.
struct CsvText {
  std::vector<CsvRecord> records;
  std::vector<CsvRecordPlace> places;
  std::optional<int> faultLine;
  std::string fault;
};

CsvText readCsvText(std::string_view bytes) {
  CsvText text;
  const std::optional<CsvFault> fault = visitCsvRecords(bytes, [&](CsvRecord& record, const CsvRecordPlace& place) {
    text.records.push_back(record);
    text.places.push_back(place);
  });
  if (fault) {
    text.faultLine = fault->line;
    text.fault = fault->what;
  }
  return text;
}

struct Expected {
  int line;
  CsvRecord fields;
  bool empty = false;
};

TEST(CsvRecords, RecordsAndTheLinesTheyStartOn) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<Expected> records;
  } cases[] = {
      {"nothing", "", {}},
      {"one field, no line end", "B0", {{1, {"B0"}}}},
      {"CR LF", "B0,B3\r\n1800,1.5\r\n", {{1, {"B0", "B3"}}, {2, {"1800", "1.5"}}}},
      {"LF and a last line without its end", "B0,B3\n1800,1.5", {{1, {"B0", "B3"}}, {2, {"1800", "1.5"}}}},
      {"CR alone", "a\rb\r", {{1, {"a"}}, {2, {"b"}}}},
      {"empty fields", ",x,\r\n", {{1, {"", "x", ""}}}},
      {"an empty line", "a\n\r\nb\n", {{1, {"a"}}, {2, {""}, true}, {3, {"b"}}}},
      {"\"\" is no empty line", "\"\"\n", {{1, {""}}}},
      {"blanks are kept", " 2400 , x\n", {{1, {" 2400 ", " x"}}}},
      {"quotes hold commas and quotes", "\"a,b\",\"say \"\"hi\"\"\"\n", {{1, {"a,b", "say \"hi\""}}}},
      {"a quoted line end; the next record counts it", "\"two\r\nlines\",x\ny\n",
       {{1, {"two\r\nlines", "x"}}, {3, {"y"}}}},
      {"a quote inside an unquoted field stays", "5\"\n", {{1, {"5\""}}}},
      {"the byte-order mark is passed over", "\xEF\xBB\xBF" "B0\n1\n", {{1, {"B0"}}, {2, {"1"}}}},
      {"UTF-8 passes as it is", "\xC2\xB0" "F\n", {{1, {"\xC2\xB0" "F"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CsvText text = readCsvText(c.bytes);
    EXPECT_FALSE(text.faultLine) << text.fault;
    EXPECT_EQ(parseCsvRecords(c.bytes), text.records);
    ASSERT_EQ(text.records.size(), c.records.size());
    ASSERT_EQ(text.places.size(), c.records.size());
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(text.places[i].line, c.records[i].line);
      EXPECT_EQ(text.places[i].empty, c.records[i].empty);
      EXPECT_EQ(text.records[i], c.records[i].fields);
    }
  }
}

TEST(CsvRecords, WhatCanOnlyBeGuessedAtIsToldWithItsLine) {
  const struct {
    const char* what;
    std::string bytes;
    int line;
    const char* fault;
    std::vector<CsvRecord> records;  // as the forgiving reader keeps them
  } cases[] = {
      {"a quote never closed", "B0\n1\n\"2\n3\n", 3, "a quoted field is not closed", {{"B0"}, {"1"}, {"2\n3\n"}}},
      {"text after the closing quote", "B0\n\"1\"2\n", 2, "text after the closing quote of a field",
       {{"B0"}, {"12"}}},
      {"text after a closing quote on a later line", "\"a\nb\"c\n", 2, "text after the closing quote of a field",
       {{"a\nbc"}}},
      {"the first of two", "\"1\"x\n\"2\n", 1, "text after the closing quote of a field", {{"1x"}, {"2\n"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CsvText text = readCsvText(c.bytes);
    ASSERT_TRUE(text.faultLine);
    EXPECT_EQ(*text.faultLine, c.line);
    EXPECT_EQ(text.fault, c.fault);
    EXPECT_EQ(text.records, c.records);
  }
}

}  // namespace
}  // namespace tg
