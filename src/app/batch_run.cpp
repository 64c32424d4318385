#include "app/batch_run.h"

#include <memory>
#include <optional>
#include <string>

#include "app/batch_entry.h"
#include "app/batch_records.h"
#include "app/batch_report.h"
#include "app/case_run.h"
#include "files/csv_values.h"
#include "files/file_names.h"
#include "files/worksheet_files.h"
#include "fit/curve_fit.h"
#include "fit/fit_reports.h"
#include "formula/recalculation.h"
#include "graph/chart_pictures.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/graphics/report_picture.h"
#include "print/range_printout.h"
#include "sheet/cell_names.h"

namespace tg {

namespace {

struct Loaded {
  std::optional<std::string> failure;  // FILE could not be read whole: nothing more is done
  std::optional<std::string> settingsNotRead;  // what its settings section held that was not taken
};

// FILE read as Retrieve reads it. What the sheet holds in another form than
// the file (formulas as values, ...) is told on `err` and is no failure.
Loaded load(FileService& files, const std::string& name, Sheet& sheet, SheetView& view, SheetSettings& settings,
            std::ostream& err) {
  Loaded loaded;
  try {
    const WorksheetRead read = readWorksheet(files, name, formatOfGivenName(name), sheet, view, settings);
    if (read.refused) {
      files.hostPath(name, true);  // a missing file is told as missing
      const bool lotus = formatOfGivenName(name) == FileFormat::Lotus;
      loaded.failure = name + (lotus ? ": NOT a Lotus File !" : ": NOT read !") +
                       (read.foundKind.empty() ? "" : " It is " + read.foundKind + ".");
      return loaded;
    }
    if (const std::string notRead = notReadText(read); !notRead.empty())
      loaded.failure = name + ": " + notRead + " did not fit on the sheet";
    if (const std::string readAs = readAsText(read); !readAs.empty())
      err << "thermogrid: " << name << ": read " << readAs << '\n';
    if (!read.settings.complete()) loaded.settingsNotRead = name + ": settings not read: " + notReadText(read.settings);
  } catch (const Failure& failure) {
    loaded.failure = fileMessage(name, failure);
  }
  return loaded;
}

// OUT written as Save writes it: the used extent shrunk, the format by the
// extension, ".TG1" added to a native name. Labels cut to what the format
// holds are told on `err`.
std::optional<std::string> save(FileService& files, const std::string& given, Sheet& sheet, const SheetView& view,
                                const SheetSettings& settings, std::ostream& err) {
  const std::string name = givenSaveName(given);
  try {
    shrinkUsedExtents(sheet);
    const FileFormat format = formatOfGivenName(given);
    const WorksheetWritten written = writeWorksheet(files, name, format, sheet, view, settings);
    if (written.labelsCut > 0) err << "thermogrid: " << name << ": " << labelsCutText(written.labelsCut, format) << '\n';
  } catch (const Failure& failure) {
    return fileMessage(name, failure);
  }
  return std::nullopt;
}

constexpr std::string_view kRecordEnd = "\r\n";

// Print, Go's layout of the range: the cells' lines alone, without the
// title lines or setup codes, and without the paper-width question.
std::string printedRange(const Sheet& sheet, const PrintSettings& range) {
  PrintSettings cells;
  cells.printFirstRow = range.printFirstRow;
  cells.printFirstCol = range.printFirstCol;
  cells.printLastRow = range.printLastRow;
  cells.printLastCol = range.printLastCol;
  std::string text;
  for (const std::string& piece : rangePrintout(sheet, cells, cells.printLastCol - cells.printFirstCol + 1).pieces)
    text += piece;
  return text;
}

PrintSettings printRangeOf(const CellBlock& block) {
  PrintSettings range;
  range.printFirstRow = static_cast<std::int16_t>(block.firstRow);
  range.printFirstCol = static_cast<std::int16_t>(block.firstCol);
  range.printLastRow = static_cast<std::int16_t>(block.lastRow);
  range.printLastCol = static_cast<std::int16_t>(block.lastCol);
  return range;
}

// The cells an output covers: its own range, or for --print SAVED the print
// range saved with the sheet.
CellBlock outputBlock(const BatchRecords& r, const BatchOutput& output) {
  if (!output.savedRange) return output.block;
  return {r.print.printFirstRow, r.print.printFirstCol, r.print.printLastRow, r.print.printLastCol};
}

// One sheet row of an output. The cells' bytes come out as the screen shows
// them, control bytes as their glyphs (a cell's ESC or BEL never reaches the
// terminal or file that reads the output); only the row's end is a line end.
std::string outputRow(const Sheet& sheet, BatchOutput::Kind kind, CellBlock cells, int row) {
  cells.firstRow = cells.lastRow = row;
  std::string text =
      kind == BatchOutput::Kind::Csv ? formatCsvValues(sheet, cells) : printedRange(sheet, printRangeOf(cells));
  if (!text.ends_with(kRecordEnd)) return utf8AsShown(text);
  text.resize(text.size() - kRecordEnd.size());
  return utf8AsShown(text) + std::string(kRecordEnd);
}

std::string outputText(const BatchRecords& r, const std::vector<BatchOutput>& outputs) {
  std::string text;
  for (const BatchOutput& output : outputs) {
    const CellBlock block = outputBlock(r, output);
    for (int row = block.firstRow; row <= block.lastRow; ++row) text += outputRow(r.sheet, output.kind, block, row);
  }
  return text;
}

// A picture's drawing, or what View or the fit's Graph would say instead.
struct PictureDrawing {
  std::optional<ChartDrawing> drawing;
  std::string refusal;
};

PictureDrawing graphsDrawing(BatchRecords& r, const std::string& sheetName) {
  const ChartPictures pictures = graphPictures(r.sheet, r.graphs, sheetName);
  if (pictures.refusal) return {std::nullopt, *pictures.refusal};
  return {reportWithBackground(pictures, false, r.sheet.steamFormulation), ""};
}

// The fit as the Data menu's Graph makes it: the saved fit when it is
// current, else fitted anew from the saved data, type and degree, which
// must suit each other (there is no one to ask for a degree).
PictureDrawing fitDrawing(BatchRecords& r, const std::string& sheetName) {
  if (!r.fit.fitCurrent) {
    const FitResult result = curveFit(r.fit);
    applyFit(r.fit, result);
    if (!result.fitted()) {
      std::string reason;
      for (const std::string& line : fitFailureLines(result))
        if (!withoutBlanks(line).empty()) reason += (reason.empty() ? "" : " ") + std::string(withoutBlanks(line));
      return {std::nullopt, reason};
    }
  }
  const ChartPictures pictures = fitPictures(r.fit, sheetName);
  if (pictures.refusal) return {std::nullopt, *pictures.refusal};
  return {reportWithBackground(pictures, false, r.sheet.steamFormulation), ""};
}

enum class PictureEnd { Written, Refused, NotWritten };

// OUT written as Save writes a file (a temporary file synced and renamed
// over it), in the format of its extension.
PictureEnd writePicture(FileService& files, const std::string& name, const PictureDrawing& picture, std::ostream& err) {
  if (!picture.drawing) {
    err << "thermogrid: " << name << " not drawn: " << picture.refusal << '\n';
    return PictureEnd::Refused;
  }
  try {
    files.replaceFile(name, reportPicture(*picture.drawing, *pictureFormatOf(name)));
  } catch (const Failure& failure) {
    err << "thermogrid: cannot save " << fileMessage(name, failure) << '\n';
    return PictureEnd::NotWritten;
  }
  return PictureEnd::Written;
}

}  // namespace

int runBatch(const BatchOptions& batch, FileService& files, std::ostream& out, std::ostream& err,
             const CaseTableHost& host) {
  auto records = std::make_unique<BatchRecords>();
  BatchRecords& r = *records;
  const Loaded loaded = load(files, batch.file, r.sheet, r.view, r.settings, err);
  if (loaded.failure) {
    err << "thermogrid: cannot read " << *loaded.failure << '\n';
    return kBatchFileFailed;
  }
  // The cells and the settings that read are used; the run says what was
  // not, and does not end as a success.
  if (loaded.settingsNotRead) err << "thermogrid: " << *loaded.settingsNotRead << '\n';
  if (batch.steam) r.sheet.steamFormulation = *batch.steam;
  for (const CellSetting& setting : batch.settings) typeIntoCell(r.engine, setting);
  if (!batch.casesFile.empty()) {
    const int status = runCaseTable(r, batch, files, host, out, err);
    return status == kBatchSucceeded && loaded.settingsNotRead ? kBatchFormulaFailed : status;
  }
  const RecalcOrder order = batch.order.value_or(recalcOrderOf(r.sheet));
  const RecalcResult result = recalculateSheet(r.engine, order, batch.passLimit, SweepAgain::UntilSettled);
  const bool failed = reportRecalculation(r, result, batch.passLimit, err) || loaded.settingsNotRead;

  if (!batch.saveName.empty()) {
    if (auto problem = save(files, batch.saveName, r.sheet, r.view, r.settings, err)) {
      err << "thermogrid: cannot save " << *problem << '\n';
      return kBatchFileFailed;
    }
  }
  bool refused = false;
  const std::string sheetName(sheetNameOf(batch.file));
  for (const auto& [name, drawing] : {std::pair{batch.pictureName, &graphsDrawing},
                                      std::pair{batch.fitPictureName, &fitDrawing}}) {
    if (name.empty()) continue;
    const PictureEnd end = writePicture(files, name, drawing(r, sheetName), err);
    if (end == PictureEnd::NotWritten) return kBatchFileFailed;
    refused = refused || end == PictureEnd::Refused;
  }
  if (!batch.outputs.empty()) {
    out << outputText(r, batch.outputs);
    out.flush();
    if (!out) {
      err << "thermogrid: standard output could not be written\n";
      return kBatchFileFailed;
    }
  }
  return failed || refused ? kBatchFormulaFailed : kBatchSucceeded;
}

}  // namespace tg
