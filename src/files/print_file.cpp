#include "files/print_file.h"

#include <algorithm>
#include <vector>

#include "files/sheet_text.h"
#include "platform/failure.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr char kEndOfFile = 26;  // Ctrl-Z

// A number is written bare only when the bare field reads back as a text
// that shows as this one does: no blank, comma or quote after its leading
// blanks, and no more of those blanks than the screen's right-alignment to
// ten puts back (the reader skips them and stores the rest).
bool readsBackBare(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const std::string rest = text.substr(first);
  return rest.find_first_of(" ,\"") == std::string::npos && padCellText(rest) == padCellText(text);
}

std::string field(const std::string& stored) {
  if (stored == kBlankCellText) return "";
  const std::string text = lineSafeText(stored);
  if (textValue(text) != 0 && readsBackBare(text)) return text;
  return doubleQuoted(text);
}

struct Field {
  std::size_t offset;  // columns right of the line's first
  std::string text;
};

// One line of the file: its non-empty fields, and how far right the
// target column went after its last character (the used extent follows
// the target after every character, empty fields and trailing commas
// too); a line with no character before its line end moves nothing.
struct Line {
  std::vector<Field> fields;
  bool anyCharacter = false;
  std::size_t reach = 0;
};

// Splits the bytes into lines of fields. A line end always ends the line,
// inside quotes too, so a stray quote can never pull the next lines into
// one cell and shift the rows after it.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

  // False at the end of the bytes or at a line of Ctrl-Z alone.
  bool nextLine(Line& line) {
    line = {};
    if (rest_.empty() || endMark()) return false;
    buffer_.clear();
    offset_ = 0;
    quotedPart_ = false;
    while (!rest_.empty()) {
      const char ch = take();
      if (ch == '\r' || ch == '\n') {
        if (ch == '\r' && !rest_.empty() && rest_.front() == '\n') rest_.remove_prefix(1);
        break;
      }
      line.anyCharacter = true;
      if (ch == '"' && !quotedPart_) {
        readQuoted();
      } else if (ch == ',') {
        endField(line.fields);
      } else if (quotedPart_) {
        // After the closing quote the field ends at the next comma.
      } else if (ch == ' ') {
        if (!buffer_.empty()) endField(line.fields);
      } else {
        buffer_ += ch;
      }
    }
    storeField(line.fields);
    line.reach = offset_;
    return true;
  }

 private:
  bool endMark() const {
    return rest_.front() == kEndOfFile && (rest_.size() == 1 || rest_[1] == '\r' || rest_[1] == '\n');
  }

  char take() {
    const char ch = rest_.front();
    rest_.remove_prefix(1);
    return ch;
  }

  // Up to the closing quote ("" inside is one quote, as the writer doubles
  // it), or up to the line end when no quote closes the field.
  void readQuoted() {
    quotedPart_ = true;
    while (!rest_.empty() && rest_.front() != '\r' && rest_.front() != '\n') {
      const char ch = take();
      if (ch == '"') {
        if (rest_.empty() || rest_.front() != '"') return;
        rest_.remove_prefix(1);
      }
      buffer_ += ch;
    }
  }

  // The text as it stands in the file, without padding.
  void storeField(std::vector<Field>& fields) {
    if (!buffer_.empty()) fields.push_back({offset_, lineSafeText(buffer_)});
  }

  void endField(std::vector<Field>& fields) {
    storeField(fields);
    buffer_.clear();
    quotedPart_ = false;
    ++offset_;
  }

  std::string_view rest_;
  std::string buffer_;
  std::size_t offset_ = 0;
  bool quotedPart_ = false;
};

// The target cell, kept to the sheet's last row and column.
int within(int start, std::size_t steps, int last) {
  return steps > static_cast<std::size_t>(last - start) ? last : start + static_cast<int>(steps);
}

}  // namespace

std::string formatPrintFile(const Sheet& s) {
  std::string out;
  for (int r = 0; r <= std::min<int>(s.usedLastRow, kMaxRow); ++r) {
    for (int c = 0; c <= std::min<int>(s.usedLastCol, kMaxCol); ++c) out += field(s.cellText[r][c]) + ",";
    out += kLineEnd;
  }
  return out + kEndOfFile + kLineEnd;
}

PrintFileRead parsePrintFile(std::string_view bytes, Sheet& sheet, int row, int col) {
  if (!onSheet(row, col)) throw Failure(failures::kSubscriptOutOfRange, "print file read outside the sheet");
  PrintFileRead result;
  FieldReader reader(bytes);
  Line line;
  for (std::size_t number = 0; reader.nextLine(line); ++number) {
    if (line.anyCharacter) sheet.coverCell(within(row, number, kMaxRow), within(col, line.reach, kMaxCol));
    if (line.fields.empty()) continue;
    if (number > static_cast<std::size_t>(kMaxRow - row)) {
      ++result.droppedLines;
      continue;
    }
    const int r = row + static_cast<int>(number);
    for (Field& f : line.fields) {
      if (f.offset > static_cast<std::size_t>(kMaxCol - col)) {
        ++result.droppedFields;
        continue;
      }
      sheet.text(r, col + static_cast<int>(f.offset)) = std::move(f.text);
    }
  }
  return result;
}

void writePrintFile(FileService& files, const std::string& fullName, const Sheet& sheet) {
  files.replaceFile(fullName, formatPrintFile(sheet));
}

}  // namespace tg
