// Writing the sheet as a Lotus worksheet (BOF version 0x0404 for every
// Lotus name): each column that gets a cell one COLW1 record, all of them
// after BOF and before any cell (the order of worksheet files, which every
// reader takes), then each non-blank cell text as a NUMBER when its whole
// text is a number, otherwise a LABEL. Only texts are exported: a formula
// cell goes out as its shown value, colours not at all.
#pragma once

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
  void writeLabelRecord(int row, int col, const std::string& text);
  // A NUMBER with the format byte of `formatCode` ("C2", "C0", "F3", "F0",
  // or "G" for the general format).
  void writeNumberRecord(int row, int col, const std::string& formatCode, double value);
  void writeColumnWidth(int col, int width);
  // The EOF record ends the file.
  std::string finish();

 private:
  std::string bytes_;
};

// The file for rows 0..usedLastRow, columns 0..usedLastCol; short label
// texts are padded to ten characters in the sheet, as the screen holds them.
std::string formatLotusWorksheet(Sheet& sheet);
void writeLotusWorksheet(FileService& files, const std::string& fullName, Sheet& sheet);

}  // namespace tg
