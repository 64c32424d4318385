#include "files/xlsx_writer.h"

#include <xlsxwriter.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>

#include "files/excel_formulas.h"
#include "files/shown_cells.h"
#include "formula/natural_order.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

// The text screen's 16 colours; the library takes 0 for "none", so black
// has a value of its own.
constexpr std::array<lxw_color_t, 16> kPalette = {
    LXW_COLOR_BLACK, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555,        0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr const char* kHiddenFormat = ";;;";

const char* numberFormatOf(const ShownCell& cell) {
  if (cell.hidden) return kHiddenFormat;
  if (cell.kind != ShownCell::Kind::Number) return "General";
  switch (cell.shape) {
    case NumberShape::Comma2:
      return "#,##0.00";
    case NumberShape::Comma0:
      return "#,##0";
    case NumberShape::Fixed3:
      return "0.000";
    case NumberShape::Exponent:
      return "0.000E+00";
    case NumberShape::General:
      break;
  }
  return "General";
}

[[noreturn]] void workbookFailed(const std::string& what) { throw Failure(kFileDiskError, "XLSX workbook: " + what); }

// Where the library writes the workbook and its own temporary files; gone
// again when the workbook has been read back.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) workbookFailed("no temporary directory");
    std::string pattern = (base / "thermogrid-xlsx-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) workbookFailed("temporary directory not made");
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// UTF-8 of at most kXlsxTextMax bytes, whole characters, control bytes as
// their glyphs (XML holds no control characters).
std::string workbookText(const std::string& bytes, bool& cut) {
  std::string text = utf8AsShown(bytes);
  cut = text.size() > kXlsxTextMax;
  if (!cut) return text;
  std::size_t end = kXlsxTextMax;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

class WorkbookWriter {
 public:
  WorkbookWriter(const Sheet& sheet, const std::filesystem::path& scratch);
  ~WorkbookWriter() {
    if (workbook_) workbook_close(workbook_);
  }
  WorkbookWriter(const WorkbookWriter&) = delete;
  WorkbookWriter& operator=(const WorkbookWriter&) = delete;

  // The workbook's bytes, its file closed, and the labels cut.
  FileBytes write();

 private:
  void planFormulas();
  void writeCell(int row, int col);
  void writeValue(int row, int col, const ShownCell& cell, lxw_format* format);
  lxw_format* formatOf(const ShownCell& cell, float attr);
  void check(lxw_error error) {
    if (error != LXW_NO_ERROR && firstError_ == LXW_NO_ERROR) firstError_ = error;
  }

  const Sheet& sheet_;
  std::filesystem::path file_;
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* worksheet_ = nullptr;
  std::map<std::tuple<std::string, int, bool>, lxw_format*> formats_;
  std::map<std::pair<int, int>, std::string> excelFormulas_;
  lxw_error firstError_ = LXW_NO_ERROR;
  FileBytes out_;
};

WorkbookWriter::WorkbookWriter(const Sheet& sheet, const std::filesystem::path& scratch)
    : sheet_(sheet), file_(scratch / "sheet.xlsx") {
  std::string tmpdir = scratch.string();
  lxw_workbook_options options{};
  options.tmpdir = tmpdir.data();
  workbook_ = workbook_new_opt(file_.string().c_str(), &options);
  if (!workbook_) workbookFailed("not begun");
  worksheet_ = workbook_add_worksheet(workbook_, nullptr);
  if (!worksheet_) {
    workbook_close(workbook_);
    workbookFailed("no worksheet");
  }
  worksheet_set_comments_author(worksheet_, "THERMOGRID");
}

// Which formulas go in as Excel's: those the translation takes, reading
// only cells that Excel reads as the sheet does, and on no circle (Excel
// computes none without being told to iterate).
void WorkbookWriter::planFormulas() {
  const Sheet& s = sheet_;
  const ReadsAlike readsAlike = [&s](CellRef cell, CellReading reading) {
    const std::string& text = s.cellText[cell.row][cell.col];
    if (writtenAsNumber(text)) return true;
    // Excel's SUM passes over texts and empty cells; the sheet adds the
    // number a text begins with.
    return reading == CellReading::RangeMember && textValue(text) == 0;
  };
  for (int r = 0; r <= s.usedLastRow; ++r) {
    for (int c = 0; c <= s.usedLastCol; ++c) {
      if (s.cellFormula[r][c].empty() || !writtenAsNumber(s.cellText[r][c])) continue;
      if (auto formula = excelFormula(s.cellFormula[r][c], readsAlike)) excelFormulas_[{r, c}] = formula->text;
    }
  }
  for (CellRef cell : naturalOrder(s).onCircles) excelFormulas_.erase({cell.row, cell.col});
}

lxw_format* WorkbookWriter::formatOf(const ShownCell& cell, float attr) {
  const auto key = std::make_tuple(std::string(numberFormatOf(cell)), attrColour(attr) & 15,
                                   cell.kind == ShownCell::Kind::Label && cell.rightAligned);
  auto& format = formats_[key];
  if (format) return format;
  format = workbook_add_format(workbook_);
  if (!format) workbookFailed("no format");
  format_set_num_format(format, std::get<0>(key).c_str());
  format_set_font_color(format, kPalette[static_cast<std::size_t>(std::get<1>(key))]);
  format_set_pattern(format, LXW_PATTERN_SOLID);
  format_set_bg_color(format, LXW_COLOR_BLACK);
  if (std::get<2>(key)) format_set_align(format, LXW_ALIGN_RIGHT);
  return format;
}

void WorkbookWriter::writeValue(int row, int col, const ShownCell& cell, lxw_format* format) {
  const auto r = static_cast<lxw_row_t>(row);
  const auto c = static_cast<lxw_col_t>(col);
  switch (cell.kind) {
    case ShownCell::Kind::Blank:
      check(worksheet_write_blank(worksheet_, r, c, format));
      break;
    case ShownCell::Kind::Number:
      check(worksheet_write_number(worksheet_, r, c, cell.value, format));
      break;
    case ShownCell::Kind::Label: {
      bool cut = false;
      const std::string text = workbookText(cell.label, cut);
      out_.labelsCut += cut;
      check(worksheet_write_string(worksheet_, r, c, text.c_str(), format));
      break;
    }
  }
}

void WorkbookWriter::writeCell(int row, int col) {
  const ShownCell cell = shownCell(sheet_.cellText[row][col], sheet_.cellAttr[row][col]);
  lxw_format* format = formatOf(cell, sheet_.cellAttr[row][col]);
  const std::string& formula = sheet_.cellFormula[row][col];
  const auto excel = excelFormulas_.find({row, col});
  if (excel != excelFormulas_.end()) {
    check(worksheet_write_formula_num(worksheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                      excel->second.c_str(), format, cell.value));
    return;
  }
  writeValue(row, col, cell, format);
  if (formula.empty()) return;
  bool cut = false;
  const std::string comment = workbookText("THERMOGRID formula: " + formula, cut);
  check(worksheet_write_comment(worksheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                comment.c_str()));
}

FileBytes WorkbookWriter::write() {
  planFormulas();
  check(worksheet_set_column(worksheet_, 0, static_cast<lxw_col_t>(sheet_.usedLastCol), kCellWidth, nullptr));
  for (int r = 0; r <= sheet_.usedLastRow; ++r)
    for (int c = 0; c <= sheet_.usedLastCol; ++c) writeCell(r, c);
  const lxw_error closed = workbook_close(workbook_);
  workbook_ = nullptr;
  check(closed);
  if (firstError_ != LXW_NO_ERROR) workbookFailed(lxw_strerror(firstError_));
  std::ifstream in(file_, std::ios::binary);
  out_.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) workbookFailed("not read back");
  return std::move(out_);
}

}  // namespace

FileBytes formatXlsxWorkbook(const Sheet& sheet) {
  ScratchDirectory scratch;
  return WorkbookWriter(sheet, scratch.path()).write();
}

int writeXlsxWorkbook(FileService& files, const std::string& fullName, const Sheet& sheet) {
  const FileBytes file = formatXlsxWorkbook(sheet);
  files.replaceFile(fullName, file.bytes);
  return file.labelsCut;
}

}  // namespace tg
