#include "files/csv_file.h"

#include <algorithm>
#include <optional>

#include "files/csv_records.h"
#include "files/csv_values.h"
#include "files/sheet_text.h"
#include "platform/cp437.h"
#include "sheet/cell_names.h"
#include "sheet/number_recognition.h"

namespace tg {

namespace {

// "12,345.67" and "-1,000": digits grouped in threes by commas, as
// spreadsheets export numbers of a comma format. The number without its
// commas, or nothing.
std::optional<std::string> ungrouped(std::string_view text) {
  std::size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string out(text.substr(0, i));
  int digits = 0, groups = 0;
  for (; i < point; ++i) {
    if (text[i] == ',') {
      if (digits == 0 || (groups > 0 ? digits != 3 : digits > 3)) return std::nullopt;
      ++groups;
      digits = 0;
    } else {
      out.push_back(text[i]);
      ++digits;
    }
  }
  if (groups == 0 || digits != 3) return std::nullopt;
  out.append(text.substr(point));
  return isWholeNumber(out) ? std::optional<std::string>(out) : std::nullopt;
}

// The number a field holds, as the sheet stores a typed number, or nothing.
std::optional<std::string> numberOf(std::string_view field) {
  const std::string_view text = withoutBlanks(field);
  if (std::optional<std::string> number = storedNumberText(text)) return number;
  const std::optional<std::string> number = ungrouped(text);
  return number ? storedNumberText(*number) : std::nullopt;
}

}  // namespace

CsvCell csvCell(std::string_view field) {
  CsvCell cell;
  if (field.find_first_not_of(' ') == std::string_view::npos) return cell;
  // Line ends inside a quoted field become blanks first: they have no form
  // in a cell, but lose nothing.
  const Cp437Text converted = cp437FromUtf8Replacing(lineSafeText(field), '?');
  cell.withoutForm = converted.withoutForm;
  if (auto number = numberOf(converted.bytes)) {
    cell.text = padCellText(*number);
    return cell;
  }
  const std::string label = keptAsLabel(converted.bytes);
  cell.labelKept = label.size() > converted.bytes.size();
  cell.text = padCellText(label);
  return cell;
}

CsvRead parseCsvFile(std::string_view bytes, Sheet& sheet) {
  CsvRead read;
  const std::vector<CsvRecord> records = parseCsvRecords(bytes);
  for (std::size_t r = 0; r < records.size(); ++r) {
    const CsvRecord& record = records[r];
    for (std::size_t c = 0; c < record.size(); ++c) {
      if (record[c].find_first_not_of(' ') == std::string::npos) continue;
      if (r > static_cast<std::size_t>(kMaxRow)) {
        ++read.recordsNotRead;
        break;
      }
      if (c > static_cast<std::size_t>(kMaxCol)) {
        ++read.fieldsNotRead;
        continue;
      }
      CsvCell cell = csvCell(record[c]);
      read.charactersWithoutForm += cell.withoutForm;
      read.labelsKept += cell.labelKept;
      const int row = static_cast<int>(r), col = static_cast<int>(c);
      sheet.text(row, col) = std::move(cell.text);
      sheet.coverCell(row, col);
    }
  }
  return read;
}

std::string formatCsvFile(const Sheet& sheet) {
  // Row by row, so that only the records' ends are line ends: a cell's
  // control byte goes out as its glyph.
  std::string out;
  for (int r = 0; r <= sheet.usedLastRow; ++r) {
    std::string record = formatCsvValues(sheet, CellBlock{r, 0, r, sheet.usedLastCol});
    record.resize(record.size() - kCsvRecordEnd.size());
    out += utf8AsShown(record);
    out += kCsvRecordEnd;
  }
  return out;
}

}  // namespace tg
