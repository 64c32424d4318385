#include "files/csv_records.h"

namespace tg {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvSplitter {
 public:
  explicit CsvSplitter(std::string_view bytes) : rest_(bytes) {
    if (rest_.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest_.remove_prefix(kByteOrderMark.size());
  }

  CsvText text() {
    CsvText out;
    while (!rest_.empty()) {
      out.places.push_back({line_, isLineEnd(rest_.front())});
      out.records.push_back(record(out));
    }
    return out;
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
  CsvRecord record(CsvText& out) {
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
      if (afterQuote) fault(out, line_, "text after the closing quote of a field");
      afterQuote = false;
      if (ch == '"' && !started) {
        afterQuote = quoted(fields.back(), out);
      } else {
        fields.back().push_back(ch);
      }
      started = true;
    }
    return fields;
  }

  // After the opening quote: up to the closing one, "" standing for ".
  // Whether the quote was closed.
  bool quoted(std::string& field, CsvText& out) {
    const int opened = line_;
    while (!rest_.empty()) {
      const char ch = take();
      if (ch == '"') {
        if (rest_.empty() || rest_.front() != '"') return true;
        rest_.remove_prefix(1);
      }
      field.push_back(ch);
    }
    fault(out, opened, "a quoted field is not closed");
    return false;
  }

  static void fault(CsvText& out, int line, const char* what) {
    if (out.faultLine) return;
    out.faultLine = line;
    out.fault = what;
  }

  std::string_view rest_;
  int line_ = 1;
  char last_ = '\0';
};

}  // namespace

std::vector<CsvRecord> parseCsvRecords(std::string_view bytes) { return CsvSplitter(bytes).text().records; }

CsvText readCsvText(std::string_view bytes) { return CsvSplitter(bytes).text(); }

}  // namespace tg
