#include "files/worksheet_files.h"

#include <vector>

#include "files/csv_file.h"
#include "files/file_signatures.h"
#include "files/lotus_reader.h"
#include "files/lotus_writer.h"
#include "files/native_file.h"
#include "files/print_file.h"
#include "files/xlsx_writer.h"
#include "platform/failure.h"

namespace tg {

namespace {

// After a Lotus read, whatever it stored counts: the whole sheet, shrunk.
void coverLotusCells(Sheet& s) {
  s.usedLastRow = kMaxRow;
  s.usedLastCol = kMaxCol;
  shrinkUsedExtents(s);
}

void readLotus(const std::string& bytes, Sheet& sheet, WorksheetRead& read) {
  LotusRead lotus;
  try {
    lotus = parseLotusWorksheet(bytes, sheet, kMaxRow, kMaxCol);
  } catch (const Failure&) {
    coverLotusCells(sheet);
    throw;
  }
  coverLotusCells(sheet);
  read.refused = lotus.refused;
  read.formulasAsValues = lotus.formulasAsValues;
  read.labelsKept = lotus.labelsKept;
  read.cellsNotRead = lotus.cellsNotRead;
}

// A Lotus name that names no file is refused like an empty file.
std::string bytesOf(FileService& files, const std::string& fullName, FileFormat format) {
  try {
    return files.readFile(fullName);
  } catch (const Failure& f) {
    if (f.number() != kFileNotFound || format != FileFormat::Lotus) throw;
  }
  return {};
}

std::string counted(int count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// "a", "a and b", "a, b and c".
std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += i + 1 == parts.size() ? " and " : ", ";
    out += parts[i];
  }
  return out;
}

}  // namespace

std::string notReadText(const WorksheetRead& read) {
  std::vector<std::string> parts;
  if (read.linesNotRead > 0) parts.push_back(counted(read.linesNotRead, "line") + " below row 75");
  if (read.fieldsNotRead > 0) parts.push_back(counted(read.fieldsNotRead, "field") + " right of column Y");
  if (read.cellsNotRead > 0) parts.push_back(counted(read.cellsNotRead, "cell") + " beyond row 75 or column Y");
  return joined(parts);
}

std::string readAsText(const WorksheetRead& read) {
  std::vector<std::string> parts;
  if (read.formulasAsValues > 0)
    parts.push_back(counted(read.formulasAsValues, "formula") + (read.formulasAsValues == 1 ? " as a value" : " as values"));
  if (read.labelsKept > 0)
    parts.push_back(counted(read.labelsKept, "number-like label") + (read.labelsKept == 1 ? " as a label" : " as labels"));
  if (read.charactersWithoutForm > 0)
    parts.push_back(counted(read.charactersWithoutForm, "character") + " without a form as ?");
  return joined(parts);
}

WorksheetRead readWorksheet(FileService& files, const std::string& fullName, FileFormat format, Sheet& sheet,
                            SheetView& view, SheetSettings& settings) {
  clearSheet(sheet);
  WorksheetRead read;
  const std::string bytes = bytesOf(files, fullName, format);
  if (format == FileFormat::Xlsx) {
    // Workbooks go out to other programs; none comes back in.
    read.refused = true;
    read.foundKind = "an Excel workbook, which THERMOGRID writes but does not read";
    return read;
  }
  // The Lotus reader knows its own files; the others are told another
  // program's by its signature before they are read as garbage.
  if (format != FileFormat::Lotus) {
    if (auto other = otherSpreadsheet(bytes, format)) {
      read.refused = true;
      read.foundKind = *other;
      return read;
    }
  }
  switch (format) {
    case FileFormat::Lotus:
      readLotus(bytes, sheet, read);
      if (read.refused) read.foundKind = otherSpreadsheet(bytes, format).value_or("");
      break;
    case FileFormat::PrintFile: {
      const PrintFileRead printFile = parsePrintFile(bytes, sheet, view.cursorRow, view.cursorCol);
      read.linesNotRead = printFile.droppedLines;
      read.fieldsNotRead = printFile.droppedFields;
      break;
    }
    case FileFormat::Csv: {
      const CsvRead csv = parseCsvFile(bytes, sheet);
      read.linesNotRead = csv.recordsNotRead;
      read.fieldsNotRead = csv.fieldsNotRead;
      read.labelsKept = csv.labelsKept;
      read.charactersWithoutForm = csv.charactersWithoutForm;
      break;
    }
    case FileFormat::Native:
      read.settings = parseNativeWorksheet(bytes, sheet, view, settings);
      break;
    case FileFormat::Xlsx:
      break;
  }
  return read;
}

WorksheetWritten writeWorksheet(FileService& files, const std::string& fullName, FileFormat format, Sheet& sheet,
                                const SheetView& view, const SheetSettings& settings) {
  // An empty answer at the prompt would make a hidden file of the extension
  // alone; a DOS name needs something before its extension.
  if (hasEmptyBaseName(fullName)) throw Failure(kBadFileName, "no name before the extension");
  WorksheetWritten written;
  switch (format) {
    case FileFormat::Lotus:
      written.labelsCut = writeLotusWorksheet(files, fullName, sheet);
      break;
    case FileFormat::PrintFile:
      writePrintFile(files, fullName, sheet);
      break;
    case FileFormat::Csv:
      files.replaceFile(fullName, formatCsvFile(sheet));
      break;
    case FileFormat::Xlsx:
      written.labelsCut = writeXlsxWorkbook(files, fullName, sheet);
      break;
    case FileFormat::Native:
      writeNativeWorksheet(files, fullName, sheet, view, settings);
      break;
  }
  return written;
}

std::string labelsCutText(int labelsCut, FileFormat format) {
  if (labelsCut == 0) return {};
  const std::size_t limit = format == FileFormat::Lotus ? kLotusLabelMax : kXlsxTextMax;
  return counted(labelsCut, "label") + " cut to " + std::to_string(limit) + " characters";
}

}  // namespace tg
