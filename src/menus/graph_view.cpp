#include "menus/graph_view.h"

#include <array>
#include <optional>
#include <string>

#include "graph/mollier.h"
#include "input/key_reader.h"
#include "menus/disk_errors.h"
#include "platform/failure.h"
#include "platform/devices/graph_file.h"
#include "platform/graphics/chart_screen.h"
#include "platform/graphics/report_picture.h"

namespace tg {

namespace {

// The notes stand on row 24, between the X tick labels (row 23) and the X
// title (row 25), where no point, symbol or line of the plot can be (its
// lowest pixels are on row 22), so they cover nothing of the chart: the
// note on unequal ranges from column 10, and in its place, while it shows,
// the view's note (a picture kept, the h-s chart's legend) from column 9,
// followed by the note on unequal ranges where both fit on the row.
constexpr int kNoteRow = 24;
constexpr int kNoteColumn = 9;

std::string notesRow(const std::optional<std::string>& note, const std::optional<std::string>& unequalRanges) {
  std::string row = note.value_or("");
  const std::string ranges = unequalRanges ? (row.empty() ? " " : "") + *unequalRanges : "";
  if (kNoteColumn - 1 + row.size() + ranges.size() <= static_cast<std::size_t>(kGraphicsTextCols)) row += ranges;
  return row;
}

bool isKey(KeyEvent key, char letter) {
  return !key.extended && (key.code == letter || key.code == letter - 'A' + 'a');
}

std::string keepPictures(const ChartDrawing& report, FileService& files, const FileState& names) {
  try {
    const std::string png = reportPicture(report, PictureFormat::Png);
    const std::string svg = reportPicture(report, PictureFormat::Svg);
    const std::array<GraphFile, 2> pictures{{{pictureExtension(PictureFormat::Png), png},
                                             {pictureExtension(PictureFormat::Svg), svg}}};
    const std::vector<std::string> kept = keepGraphFiles(files.fileSystem(), "", pictures);
    return " Kept as " + kept[0] + " and " + kept[1] + " ";
  } catch (const Failure& failure) {
    return " Picture not kept: " + failureMessage(failure, names) + " ";
  }
}

}  // namespace

void viewChart(Ui& ui, const ChartPictures& pictures, FileService& files, const FileState& names) {
  const SteamFormulation formulation = ui.sheet.steamFormulation;
  std::optional<ChartDrawing> withBackground;  // made at the first M
  bool background = false;
  std::optional<std::string> note;
  for (;;) {
    GraphicsScreen shown;
    drawChart(background ? *withBackground : pictures.screen, shown);
    if (const std::string notes = notesRow(note, pictures.unequalRanges); !notes.empty())
      shown.printAt(kNoteRow, kNoteColumn, notes);
    ui.platform.showGraphics(shown);
    const KeyEvent key = waitForKey(ui);
    if (isKey(key, 'P')) {
      note = keepPictures(reportWithBackground(pictures, background, formulation), files, names);
    } else if (isKey(key, 'M')) {
      if (!withBackground) {
        withBackground = pictures.screen;
        withBackground->background = mollierBackground(pictures.screen, formulation);
      }
      background = !background;
      note.reset();
      if (background) note = " h-s chart: " + withBackground->background.legend + " ";
    } else {
      return;
    }
  }
}

}  // namespace tg
