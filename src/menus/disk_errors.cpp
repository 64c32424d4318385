#include "menus/disk_errors.h"

#include <array>

#include "input/row_message.h"
#include "platform/file_service.h"
#include "screen/draw.h"

namespace tg {

namespace {

struct DiskErrorText {
  int code;
  std::string (*text)(const FileState& f);
};

std::string pathOrFileError(const FileState& f) { return " DISK " + f.currentDrive + " PATH/FILE ERROR"; }

constexpr std::array kDiskErrorTexts{
    DiskErrorText{kFileNotFound,
                  [](const FileState&) { return std::string("File does not exist or this is a NEW file."); }},
    DiskErrorText{kBadFileName,
                  [](const FileState& f) { return "Filename " + f.currentFileName + " is not correct."; }},
    DiskErrorText{kBadFileNumber, pathOrFileError},
    DiskErrorText{kPathFileAccess, pathOrFileError},
    DiskErrorText{kPathNotFound,
                  [](const FileState& f) {
                    return " DISK " + f.currentDrive + " PATH " + f.currentPath + " not found ";
                  }},
    DiskErrorText{kDiskFull, [](const FileState& f) { return " DISK " + f.currentDrive + " FULL "; }},
    DiskErrorText{kPermissionDenied,
                  [](const FileState& f) { return " DISK " + f.currentDrive + " WRITE PROTECTED "; }},
    DiskErrorText{kDiskNotReady,
                  [](const FileState& f) { return " DISK " + f.currentDrive + " NOT READY "; }},
};

}  // namespace

std::string diskErrorMessage(int code, const FileState& files) {
  for (const DiskErrorText& row : kDiskErrorTexts)
    if (row.code == code) return row.text(files);
  return " DISK " + files.currentDrive + " ERROR";
}

std::string failureMessage(const Failure& failure, const FileState& files) {
  if (failure.number() == kLibraryNotLoaded) return std::string(" ") + failure.what() + " ";
  return diskErrorMessage(failure.number(), files);
}

void reportDiskError(Ui& ui, const FileState& files, const Failure& failure) {
  ui.console.resetPrintRegion();
  // Row 3 may still hold the date and the clock; the message stands alone.
  showMessageUntilKey(ui, failureMessage(failure, files) + kPressAnyKey);  // cut to the row
  redrawScreen(ui);
}

}  // namespace tg
