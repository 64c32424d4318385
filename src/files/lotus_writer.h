// Writing the sheet as a Lotus worksheet (BOF version 0x0404 for every
// Lotus name): each non-blank cell text becomes a LABEL or a NUMBER record,
// each column that gets a cell one COLW1 record. Only texts are exported:
// a formula cell goes out as its shown value, colours not at all.
#pragma once

#include <array>
#include <string>

#include "platform/file_service.h"
#include "sheet/sheet.h"

namespace tg {

constexpr int kLotusCellWidth = 11;
constexpr std::size_t kLotusLabelMax = 240;

// The records of one file being written.
class LotusWriter {
 public:
  LotusWriter();
  // A LABEL of the first 240 characters of `text` with the "'" prefix.
  void writeLabelRecord(int row, int col, int width, const std::string& text);
  // A NUMBER with the format byte of `formatCode` ("C2", "C0", "F3", "F0").
  void writeNumberRecord(int row, int col, int width, const std::string& formatCode, double value);
  // COLW1 for the column's first cell only.
  void writeColumnWidth(int col, int width);
  // The EOF record ends the file.
  std::string finish();

 private:
  std::string bytes_;
  std::array<bool, kColCount> columnWidthWritten_{};
};

// The file for rows 0..usedLastRow, columns 0..usedLastCol; short label
// texts are padded to ten characters in the sheet, as the screen holds them.
std::string formatLotusWorksheet(Sheet& sheet);
void writeLotusWorksheet(FileService& files, const std::string& fullName, Sheet& sheet);

}  // namespace tg
