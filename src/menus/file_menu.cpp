// The File menu and its commands. Reading and writing a worksheet by its
// format is files/worksheet_files' job (the formats live beside it), names
// and their extensions are in files/file_names; the messages of failed disk
// operations in disk_errors; the host's files behind the FileService.
#include "menus/file_menu.h"

#include <algorithm>

#include "files/file_names.h"
#include "files/worksheet_files.h"
#include "input/key_reader.h"
#include "input/line_editor.h"
#include "input/menu_choice.h"
#include "input/row_message.h"
#include "menus/disk_errors.h"
#include "menus/save_road.h"
#include "menus/unsaved_warning.h"
#include "platform/failure.h"
#include "screen/draw.h"
#include "ui/colours.h"

namespace tg {

namespace {

// The Save prompt's help on row 3: the formats by extension and what each
// keeps (HELP.DOC, section 12, says it in full).
constexpr const char* kSaveHelp = ".TG1 all .WK1 values+formats .PRN .CSV values .XLSX +colours,formulas";

// What the File menu's commands work on.
struct FileCommand {
  Ui& ui;
  FileState& files;
  FileService& service;
  SheetSettings& settings;
};

// Every prompt of the File menu: letters to capitals, no title but Save's
// help and Retrieve's warning. False after Esc, which leaves `text` as it
// was.
bool promptFor(Ui& ui, const std::string& prompt, std::string& text, const std::string& title = "") {
  EditResult edit = editLine(ui, prompt, text, {title, 32});
  if (edit.escaped()) return false;
  text = std::move(edit.text);
  return true;
}

// The listing: names in zones of 19 columns, four to a line, then the
// free space, all inside rows 5..25.
void showListing(Console& con, const FileListing& listing) {
  constexpr std::size_t kZone = 19, kZonesPerLine = 4;
  con.setPrintRegion(5, kScreenRows);
  con.locate(5, 1);
  std::size_t used = 0;
  for (const std::string& name : listing.names) {
    std::size_t zones = std::max<std::size_t>(1, (name.size() + kZone) / kZone);
    if (used > 0 && used + zones > kZonesPerLine) {
      con.newLine();
      used = 0;
    }
    std::string cell = name;
    cell.resize(std::max(cell.size(), std::min(zones, kZonesPerLine) * kZone), ' ');
    con.print(cell);
    used += zones;
    if (used >= kZonesPerLine) {
      con.newLine();
      used = 0;
    }
  }
  if (used > 0) con.newLine();
  con.print(" " + std::to_string(listing.freeBytes) + " Bytes free");
  con.resetPrintRegion();
}

void listFiles(FileCommand& c, const std::string& title = "") {
  FileState& f = c.files;
  promptFor(c.ui, "Display files > ", f.fileListPattern, title);  // Esc keeps the pattern and still lists
  const std::string directory = buildFullName(f.currentDrive, f.currentPath, "");
  showListing(c.ui.console, c.service.listFiles(directory + f.fileListPattern));
}

// Rows 1..3 in yellow on red, each filled to the row's end, until a key is
// pressed, then blank again; an empty row is left as it is.
void showMessageRows(Ui& ui, const std::string& row1, const std::string& row2, const std::string& row3) {
  Console& con = ui.console;
  con.setCursorVisible(false);
  con.setColour(colours::kMessage);
  const std::string* rows[] = {&row1, &row2, &row3};
  for (int row = 1; row <= 3; ++row)
    if (!rows[row - 1]->empty()) con.writeAt(row, 1, (*rows[row - 1] + kBlankLine).substr(0, kScreenCols));
  waitForKey(ui);
  for (int row = 1; row <= 3; ++row)
    if (!rows[row - 1]->empty()) blankRow(con, row);
}

// A file that is not of its name's format: a Lotus name says so as it
// always did; what the file is instead, when known, goes on the row above.
void showFileRefusal(Ui& ui, const std::string& fullName, FileFormat format, const std::string& foundKind) {
  const std::string refusal = format == FileFormat::Lotus ? " NOT a Lotus File ! " : " NOT read ! ";
  ui.console.writeAt(3, 1, (fullName + refusal + kPressAnyKey).substr(0, kScreenCols));
  if (!foundKind.empty()) ui.console.writeAt(2, 1, (" It is " + foundKind + ".").substr(0, kScreenCols));
  waitForKey(ui);
}

// A typed name that starts with a drive letter is taken as it is.
std::string fullNameOf(const FileState& f, const std::string& typed) {
  return hasDriveLetter(typed) ? typed : buildFullName(f.currentDrive, f.currentPath, typed);
}

// What a file held that the sheet does not (beyond its edge) or holds in
// another form is told on the redrawn sheet, until a key is pressed.
void reportRead(Ui& ui, const WorksheetRead& read) {
  const std::string readAs = readAsText(read), notRead = notReadText(read);
  if (readAs.empty() && notRead.empty()) return;
  showMessageRows(ui, readAs.empty() ? "" : " READ AS: " + readAs, notRead.empty() ? "" : " NOT READ: " + notRead,
                  (notRead.empty() ? "" : " The sheet ends at Y75.") + kPressAnyKey);
}

// A settings section that could not be read whole: what it held that was
// not taken, on the redrawn sheet until a key is pressed. The cells and the
// settings that read are kept.
void reportSettingsNotRead(Ui& ui, const SettingsRead& read) {
  if (read.complete()) return;
  showRefusal(ui, (" Settings not read: " + notReadText(read) + " ").substr(0, kScreenCols));
  blankRow(ui.console, 3);
}

// Retrieve from the point where the name is known: the sheet is emptied
// first, so a file that cannot be read leaves an empty sheet named after it.
// A print file is read into the emptied sheet from the cursor cell on.
// Whatever it leaves, new, damaged or whole, is the sheet of that name, and
// one undo step.
void retrieveNamed(FileCommand& c, const std::string& typed) {
  FileState& f = c.files;
  const std::string fullName = fullNameOf(f, typed);
  showWait(c.ui.console);
  f.currentFileName = fullName;
  const FileFormat format = formatOfName(fullName);
  c.ui.stepName = "RETRIEVE " + fullName;
  WorksheetRead read;
  try {
    read = readWorksheet(c.service, fullName, format, c.ui.sheet, c.ui.view, c.settings);
  } catch (const Failure&) {
    c.ui.record->sheetIsFile(c.ui.stepName, fullName);
    throw;
  }
  c.ui.record->sheetIsFile(c.ui.stepName, fullName);
  if (read.refused) showFileRefusal(c.ui, fullName, format, read.foundKind);
  redrawScreen(c.ui);
  reportRead(c.ui, read);
  reportSettingsNotRead(c.ui, read.settings);
}

MenuResult retrieve(FileCommand& c) {
  Console& con = c.ui.console;
  con.clearPage();
  con.setColour(colours::kFileListing);
  // The sheet it replaces can come back with Ctrl-Z, but not after the
  // program ends: its unsaved changes are named on the prompts' row 3.
  const std::string warning = c.ui.record->unsaved() ? unsavedChangesLine(c.files.currentFileName) : "";
  listFiles(c, warning);
  if (!promptFor(c.ui, "FILENAME include extension >", c.files.enteredFileName, warning) ||
      c.files.enteredFileName.empty()) {
    redrawScreen(c.ui);
    return MenuResult::ShowMenuAbove;
  }
  retrieveNamed(c, c.files.enteredFileName);
  return MenuResult::BackToSheet;
}

// A label longer than the format holds is cut in the file; the sheet keeps
// it whole.
void reportLabelsCut(Ui& ui, int labelsCut, FileFormat format) {
  if (labelsCut == 0) return;
  showMessageRows(ui, "", "", " " + labelsCutText(labelsCut, format) + "." + kPressAnyKey);
}

MenuResult save(FileCommand& c) {
  FileState& f = c.files;
  c.ui.console.writeAt(1, 1, kBlankLine);
  const std::string oldName = f.currentFileName;
  if (!promptFor(c.ui, "Enter FILENAME >", f.enteredFileName, kSaveHelp)) return MenuResult::ShowMenuAbove;
  // A drive letter is honoured as Retrieve honours it.
  const std::string fullName = fullNameOf(f, f.enteredFileName);
  f.currentFileName = fullName;

  SaveAs choice = fullName == oldName ? askBeforeSaving(c.ui, fullName) : SaveAs::Replace;
  if (choice == SaveAs::Cancel) return MenuResult::ShowMenuAbove;
  // The Lotus-File road keeps the used extents as they are.
  const FileFormat format = formatOfName(fullName);
  SaveTarget target = choice == SaveAs::LotusFile ? SaveTarget{lotusSaveName(fullName), FileFormat::Lotus, false}
                      : format == FileFormat::Native ? SaveTarget{nativeSaveName(fullName), format}
                                                     : SaveTarget{fullName, format};
  const std::optional<SheetSaved> saved = saveSheet(c.ui, f, c.service, c.settings, target, oldName);
  if (!saved) {
    // Nothing was written: the sheet keeps the name it had.
    f.currentFileName = oldName;
    return MenuResult::ShowMenuAbove;
  }
  switch (saved->target.format) {
    case FileFormat::Lotus:
    case FileFormat::Csv:
    case FileFormat::Xlsx:
      redrawScreen(c.ui);
      reportLabelsCut(c.ui, saved->labelsCut, saved->target.format);
      return MenuResult::BackToSheet;
    case FileFormat::PrintFile:
      return MenuResult::ShowMenuAbove;
    case FileFormat::Native:
      break;
  }
  return MenuResult::BackToSheet;
}

void showPathRefusal(Ui& ui, const FileState& f) {
  Console& con = ui.console;
  con.setCursorVisible(false);
  con.setColour(colours::kMessage);
  con.writeAt(3, 1, "PATH " + f.currentPath + " not found on drive " + f.currentDrive +
                        " Press any key to continue ...");  // cut to the row
  waitForKey(ui);
}

// Path has its own handler: a path that is not there is asked for again,
// until it is corrected or the user leaves with Esc, which brings back the
// path in force before.
MenuResult changePath(FileCommand& c) {
  FileState& f = c.files;
  const std::string before = f.currentPath;
  for (;;) {
    if (!promptFor(c.ui, "Path >", f.currentPath)) {
      f.currentPath = before;
      return MenuResult::ShowMenuAgain;
    }
    try {
      c.service.changeDirectory(f.currentDrive + f.currentPath);
      return MenuResult::ShowMenuAgain;
    } catch (const Failure&) {
      showPathRefusal(c.ui, f);
    }
  }
}

MenuResult chooseDrive(FileCommand& c) {
  FileState& f = c.files;
  const std::string remembered = f.currentDrive;
  f.currentDrive = f.currentDrive.substr(0, 1);
  if (!promptFor(c.ui, "Drive >", f.currentDrive)) {
    f.currentDrive = remembered;
    return MenuResult::ShowMenuAgain;
  }
  if (f.currentDrive.empty()) return MenuResult::ShowMenuAgain;
  f.currentDrive = std::string(1, f.currentDrive[0]) + ":\\";
  c.service.selectDriveRoot(f.currentDrive[0]);
  return MenuResult::ShowMenuAgain;
}

MenuResult erase(FileCommand& c) {
  Console& con = c.ui.console;
  con.clearPage();
  con.setColour(colours::kFileListing);
  listFiles(c);
  std::string name;
  const bool entered = promptFor(c.ui, "FILE to erase >", name);
  redrawScreen(c.ui);
  if (!entered || name.empty()) return MenuResult::ShowMenuAbove;
  // The name is found where the listing looked (the drive and path chosen),
  // so a file of the same name elsewhere is never the one deleted.
  const std::string fullName = fullNameOf(c.files, name);
  const bool ownFile = isOwnFile(c.service, fullName, c.files.currentFileName);
  c.service.removeFile(fullName);
  // No file holds the sheet any more: its changes are not saved.
  if (ownFile) c.ui.record->fileErased(c.files.currentFileName);
  return MenuResult::ShowMenuAgain;
}

// A disk error is told, then the File menu is shown again.
MenuResult withDiskErrors(FileCommand& c, const MenuItem<FileCommand>& item) {
  try {
    return item.command(c);
  } catch (const Failure& failure) {
    reportDiskError(c.ui, c.files, failure);
    return MenuResult::ShowMenuAgain;
  }
}

constexpr MenuItem<FileCommand> kFileItems[] = {
    {'R', "Retrieve", retrieve},
    {'S', "Save", save},
    {'P', "Path", changePath},
    {'D', "Drive", chooseDrive},
    {'E', "Erase", erase},
};
constexpr Menu<FileCommand> kFileMenu{.items = kFileItems, .runItem = withDiskErrors};

}  // namespace

MenuResult fileMenu(Ui& ui, FileState& files, FileService& service, SheetSettings& settings) {
  FileCommand c{ui, files, service, settings};
  return runMenu(ui, kFileMenu, c);
}

void retrieveStartFile(Ui& ui, FileState& files, FileService& service, SheetSettings& settings,
                       const std::string& name) {
  // As if typed at the prompt, which turns letters into capitals.
  const std::string typed = capitalised(name);
  files.enteredFileName = typed;
  FileCommand c{ui, files, service, settings};
  try {
    retrieveNamed(c, typed);
  } catch (const Failure& failure) {
    reportDiskError(ui, files, failure);
  }
}

}  // namespace tg
