#include "files/csv_records.h"

namespace tg {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvSplitter {
 public:
  explicit CsvSplitter(std::string_view bytes) : rest_(bytes) {
    if (rest_.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest_.remove_prefix(kByteOrderMark.size());
  }

  std::optional<CsvFault> visit(const CsvVisitor& visitor) {
    while (!rest_.empty()) {
      const CsvRecordPlace place{line_, isLineEnd(rest_.front())};
      CsvRecord fields = record();
      visitor(fields, place);
    }
    return fault_;
  }

 private:
  static bool isLineEnd(char ch) { return ch == '\r' || ch == '\n'; }

  char take() {
    const char ch = rest_.front();
    rest_.remove_prefix(1);
    // CR LF is one line end, CR or LF alone one each.
    if (ch == '\r' || (ch == '\n' && last_ != '\r')) ++line_;
    last_ = ch;
    return ch;
  }

  // One record, with its line end taken.
  CsvRecord record() {
    CsvRecord fields(1);
    bool started = false;      // the field has had a character, or its quotes
    bool afterQuote = false;   // its closing quote was the last character
    while (!rest_.empty()) {
      const char ch = take();
      if (isLineEnd(ch)) {
        if (ch == '\r' && !rest_.empty() && rest_.front() == '\n') take();
        break;
      }
      if (ch == ',') {
        fields.emplace_back();
        started = afterQuote = false;
        continue;
      }
      if (afterQuote) fault(line_, "text after the closing quote of a field");
      afterQuote = false;
      if (ch == '"' && !started) {
        afterQuote = quoted(fields.back());
      } else {
        fields.back().push_back(ch);
      }
      started = true;
    }
    return fields;
  }

  // After the opening quote: up to the closing one, "" standing for ".
  // Whether the quote was closed.
  bool quoted(std::string& field) {
    const int opened = line_;
    while (!rest_.empty()) {
      const char ch = take();
      if (ch == '"') {
        if (rest_.empty() || rest_.front() != '"') return true;
        rest_.remove_prefix(1);
      }
      field.push_back(ch);
    }
    fault(opened, "a quoted field is not closed");
    return false;
  }

  void fault(int line, const char* what) {
    if (!fault_) fault_ = CsvFault{line, what};
  }

  std::string_view rest_;
  int line_ = 1;
  char last_ = '\0';
  std::optional<CsvFault> fault_;
};

}  // namespace

std::vector<CsvRecord> parseCsvRecords(std::string_view bytes) {
  std::vector<CsvRecord> records;
  visitCsvRecords(bytes, [&](CsvRecord& record, const CsvRecordPlace&) { records.push_back(std::move(record)); });
  return records;
}

std::optional<CsvFault> visitCsvRecords(std::string_view bytes, const CsvVisitor& visit) {
  return CsvSplitter(bytes).visit(visit);
}

}  // namespace tg
