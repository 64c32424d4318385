#include "files/lotus_writer.h"

#include "files/lotus_formats.h"
#include "files/lotus_records.h"
#include "files/shown_cells.h"

namespace tg {

namespace {

using namespace lotus;

// The alignment prefixes of a label's text.
constexpr char kLeftPrefix = '\'';
constexpr char kRightPrefix = '"';

void putRecordHead(std::string& out, std::uint16_t opcode, std::size_t length) {
  putU16(out, opcode);
  putU16(out, static_cast<std::uint16_t>(length));
}

void putCellHead(std::string& out, std::uint8_t format, int row, int col) {
  out.push_back(static_cast<char>(format));
  putU16(out, static_cast<std::uint16_t>(col));
  putU16(out, static_cast<std::uint16_t>(row));
}

bool blankText(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// The records of one file being written.
class LotusWriter {
 public:
  LotusWriter();
  // A LABEL of the first 240 characters of `text` after its prefix.
  void writeLabelRecord(int row, int col, std::uint8_t format, char prefix, const std::string& text);
  void writeNumberRecord(int row, int col, std::uint8_t format, double value);
  void writeColumnWidth(int col, int width);
  // The EOF record ends the file.
  FileBytes finish();

 private:
  FileBytes file_;
};

LotusWriter::LotusWriter() {
  putRecordHead(file_.bytes, kBof, 2);
  putU16(file_.bytes, kFirstVersion);
}

void LotusWriter::writeLabelRecord(int row, int col, std::uint8_t format, char prefix, const std::string& text) {
  if (text.size() > kLotusLabelMax) ++file_.labelsCut;
  const std::string_view kept = std::string_view(text).substr(0, kLotusLabelMax);
  putRecordHead(file_.bytes, kLabel, kept.size() + 7);
  putCellHead(file_.bytes, format, row, col);
  file_.bytes.push_back(prefix);
  file_.bytes.append(kept);
  file_.bytes.push_back('\0');
}

void LotusWriter::writeNumberRecord(int row, int col, std::uint8_t format, double value) {
  putRecordHead(file_.bytes, kNumber, 13);
  putCellHead(file_.bytes, format, row, col);
  putF64(file_.bytes, value);
}

void LotusWriter::writeColumnWidth(int col, int width) {
  putRecordHead(file_.bytes, kColumnWidth, 3);
  putU16(file_.bytes, static_cast<std::uint16_t>(col));
  file_.bytes.push_back(static_cast<char>(width));
}

FileBytes LotusWriter::finish() {
  putRecordHead(file_.bytes, kEof, 0);
  return std::move(file_);
}

}  // namespace

FileBytes formatLotusWorksheet(const Sheet& s) {
  LotusWriter writer;
  // Every column width first, as wide as the sheet's columns: readers that
  // take a width record as the end of the cells before it then still read
  // every cell.
  for (int c = 0; c <= s.usedLastCol; ++c) {
    for (int r = 0; r <= s.usedLastRow; ++r) {
      if (blankText(s.cellText[r][c])) continue;
      writer.writeColumnWidth(c, kCellWidth);
      break;
    }
  }
  for (int r = 0; r <= s.usedLastRow; ++r) {
    for (int c = 0; c <= s.usedLastCol; ++c) {
      const ShownCell cell = shownCell(s.cellText[r][c], s.cellAttr[r][c]);
      switch (cell.kind) {
        case ShownCell::Kind::Blank:
          break;
        case ShownCell::Kind::Number:
          writer.writeNumberRecord(r, c, formatByteOf(cell), cell.value);
          break;
        case ShownCell::Kind::Label:
          writer.writeLabelRecord(r, c, formatByteOf(cell), cell.rightAligned ? kRightPrefix : kLeftPrefix,
                                  cell.label);
          break;
      }
    }
  }
  return writer.finish();
}

void padLabelsWrittenToLotus(Sheet& s) {
  for (int r = 0; r <= s.usedLastRow; ++r) {
    for (int c = 0; c <= s.usedLastCol; ++c) {
      std::string& t = s.text(r, c);
      if (shownCell(t, s.attr(r, c)).kind == ShownCell::Kind::Label) t = padCellText(t);
    }
  }
}

int writeLotusWorksheet(FileService& files, const std::string& fullName, Sheet& sheet) {
  const FileBytes file = formatLotusWorksheet(sheet);
  files.replaceFile(fullName, file.bytes);
  padLabelsWrittenToLotus(sheet);
  return file.labelsCut;
}

}  // namespace tg
