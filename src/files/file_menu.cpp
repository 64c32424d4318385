// The File menu and its commands. Formats live beside it (native_file,
// lotus_reader, lotus_writer); names and their extensions in file_names;
// the messages of failed disk operations in disk_errors; the host's files
// behind p.fileService.
#include "files/file_menu.h"

#include <algorithm>

#include "files/disk_errors.h"
#include "files/file_names.h"
#include "files/lotus_reader.h"
#include "files/lotus_writer.h"
#include "files/native_file.h"
#include "input/key_reader.h"
#include "input/line_editor.h"
#include "platform/failure.h"
#include "screen/draw.h"
#include "sheet/sheet_commands.h"

namespace tg {

namespace {

constexpr const char* kFileMenuLine = "Retrieve  Save  Path  Drive  Erase";
constexpr const char* kSaveQuestion = "Cancel  Replace  Lotus-File  for ";

// Where a File menu command leaves the user.
enum class Next { FileMenu, MainMenu, Sheet };


// Every prompt of the File menu: no title, letters to capitals. False
// after Esc, which leaves `text` as it was.
bool promptFor(Program& p, const std::string& prompt, std::string& text) {
  editLine(p, prompt, text, "", 32, p.keys.keyCode, p.keys.extKeyChar);
  return p.keys.keyCode != 27;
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

void listFiles(Program& p) {
  FileState& f = p.files;
  promptFor(p, "Display files > ", f.fileListPattern);  // Esc keeps the pattern and still lists
  const std::string directory = buildFullName(f.currentDrive, f.currentPath, "");
  showListing(p.console, p.fileService->listFiles(directory + f.fileListPattern));
}

// Print files come with printing; until then they are refused, not misread.
[[noreturn]] void printFilesNotYet() {
  throw Failure(kPathFileAccess, "print files are not in this release");
}

// After a Lotus read, whatever it stored counts: the whole sheet, shrunk.
void coverLotusCells(Sheet& s) {
  s.usedLastRow = kMaxRow;
  s.usedLastCol = kMaxCol;
  shrinkUsedExtents(s);
}

void showLotusRefusal(Program& p, const std::string& fullName) {
  Console& con = p.console;
  con.locate(3, 1);
  con.print(fullName + " NOT a Lotus File ! " + kPressAnyKey);
  con.newLine();
  waitForKey(p);
}

void retrieveLotus(Program& p, const std::string& fullName) {
  LotusRead result;
  try {
    result = readLotusWorksheet(*p.fileService, fullName, p.sheet, kMaxRow, kMaxCol);
  } catch (const Failure&) {
    coverLotusCells(p.sheet);
    throw;
  }
  coverLotusCells(p.sheet);
  if (result == LotusRead::Refused) showLotusRefusal(p, fullName);
}

// A typed name that starts with a drive letter is taken as it is.
std::string fullNameOf(const FileState& f, const std::string& typed) {
  return hasDriveLetter(typed) ? typed : buildFullName(f.currentDrive, f.currentPath, typed);
}

// Retrieve from the point where the name is known: the sheet is emptied
// first, so a file that cannot be read leaves an empty sheet named after it.
// A print file is refused before that: the sheet is not lost for a format
// that this release cannot read.
void retrieveNamed(Program& p, const std::string& typed) {
  FileState& f = p.files;
  const std::string fullName = fullNameOf(f, typed);
  const FileFormat format = formatOfName(fullName);
  if (format == FileFormat::PrintFile) printFilesNotYet();
  showWait(p);
  clearSheet(p);
  f.currentFileName = fullName;
  if (format == FileFormat::Lotus) {
    retrieveLotus(p, fullName);
  } else {
    readNativeWorksheet(*p.fileService, fullName, p.sheet);
  }
}

Next retrieve(Program& p) {
  Console& con = p.console;
  con.clearPage();
  con.setColour(10, 2);
  listFiles(p);
  if (!promptFor(p, "FILENAME include extension >", p.files.enteredFileName) ||
      p.files.enteredFileName.empty()) {
    redrawScreen(p);
    return Next::MainMenu;
  }
  retrieveNamed(p, p.files.enteredFileName);
  redrawScreen(p);
  return Next::Sheet;
}

enum class SaveAs { Asked, Replace, LotusFile, Cancel };

// Saving the name the sheet came from or went to asks first.
SaveAs askBeforeSaving(Program& p, const std::string& fullName) {
  for (;;) {
    chooseFromMenu(p, kSaveQuestion + fullName);
    if (isEscape(p.keys)) return SaveAs::Cancel;
    showWait(p);
    if (p.keys.keyText == "C") return SaveAs::Cancel;
    if (p.keys.keyText == "R") return SaveAs::Replace;
    if (p.keys.keyText == "L") return SaveAs::LotusFile;
  }
}

Next save(Program& p) {
  FileState& f = p.files;
  p.console.writeAt(1, 1, kBlankLine);
  const std::string oldName = f.currentFileName;
  if (!promptFor(p, "Enter FILENAME >", f.enteredFileName)) return Next::MainMenu;
  // A drive letter is honoured as Retrieve honours it.
  const std::string fullName = fullNameOf(f, f.enteredFileName);
  f.currentFileName = fullName;

  SaveAs choice = fullName == oldName ? askBeforeSaving(p, fullName) : SaveAs::Replace;
  if (choice == SaveAs::Cancel) return Next::MainMenu;
  if (choice == SaveAs::LotusFile) {
    // This road keeps the used extents as they are.
    f.currentFileName = lotusSaveName(fullName);
    writeLotusWorksheet(*p.fileService, f.currentFileName, p.sheet);
    redrawScreen(p);
    return Next::Sheet;
  }
  shrinkUsedExtents(p.sheet);
  switch (formatOfName(fullName)) {
    case FileFormat::Lotus:
      if (hasEmptyBaseName(fullName)) throw Failure(kBadFileName, "no name before the extension");
      writeLotusWorksheet(*p.fileService, fullName, p.sheet);
      redrawScreen(p);
      return Next::Sheet;
    case FileFormat::PrintFile:
      printFilesNotYet();
    case FileFormat::Native:
      break;
  }
  f.currentFileName = nativeSaveName(fullName);
  // An empty answer would make a hidden file of the extension alone; a DOS
  // name needs something before its extension.
  if (hasEmptyBaseName(f.currentFileName)) throw Failure(kBadFileName, "no name before the extension");
  writeNativeWorksheet(*p.fileService, f.currentFileName, p.sheet);
  return Next::Sheet;
}

void showPathRefusal(Program& p) {
  Console& con = p.console;
  con.locate(3, 1);
  con.setCursorVisible(false);
  con.setColour(14, 4);
  con.print("PATH " + p.files.currentPath + " not found on drive " + p.files.currentDrive +
            " Press any key to continue ...");
  waitForKey(p);
}

// Path has its own handler: a path that is not there is asked for again,
// until it is corrected or the user leaves with Esc (keeping it as typed).
void changePath(Program& p) {
  FileState& f = p.files;
  for (;;) {
    if (!promptFor(p, "Path >", f.currentPath)) return;
    try {
      p.fileService->changeDirectory(f.currentDrive + f.currentPath);
      return;
    } catch (const Failure&) {
      showPathRefusal(p);
    }
  }
}

void chooseDrive(Program& p) {
  FileState& f = p.files;
  const std::string remembered = f.currentDrive;
  f.currentDrive = f.currentDrive.substr(0, 1);
  if (!promptFor(p, "Drive >", f.currentDrive)) {
    f.currentDrive = remembered;
    return;
  }
  if (f.currentDrive.empty()) return;
  f.currentDrive = std::string(1, f.currentDrive[0]) + ":\\";
  p.fileService->selectDriveRoot(f.currentDrive[0]);
}

Next erase(Program& p) {
  Console& con = p.console;
  con.clearPage();
  con.setColour(10, 2);
  listFiles(p);
  std::string name;
  const bool entered = promptFor(p, "FILE to erase >", name);
  redrawScreen(p);
  if (!entered || name.empty()) return Next::MainMenu;
  // The name is found where the listing looked (the drive and path chosen),
  // so a file of the same name elsewhere is never the one deleted.
  p.fileService->removeFile(fullNameOf(p.files, name));
  return Next::FileMenu;
}

Next runCommand(Program& p, char letter) {
  switch (letter) {
    case 'R':
      return retrieve(p);
    case 'S':
      return save(p);
    case 'P':
      changePath(p);
      return Next::FileMenu;
    case 'D':
      chooseDrive(p);
      return Next::FileMenu;
    case 'E':
      return erase(p);
    default:
      return Next::FileMenu;
  }
}

}  // namespace

MenuResult fileMenu(Program& p) {
  for (;;) {
    chooseFromMenu(p, kFileMenuLine);
    if (isEscape(p.keys)) return MenuResult::ShowMenuAgain;
    const std::string& key = p.keys.keyText;
    Next next = Next::FileMenu;
    try {
      if (key.size() == 1) next = runCommand(p, key[0]);
    } catch (const Failure& failure) {
      reportDiskError(p, failure.number());
    }
    if (next == Next::MainMenu) return MenuResult::ShowMenuAgain;
    if (next == Next::Sheet) return MenuResult::BackToSheet;
  }
}

void retrieveStartFile(Program& p, const std::string& name) {
  // As if typed at the prompt, which turns letters into capitals.
  std::string typed = name;
  for (char& c : typed)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  p.files.enteredFileName = typed;
  try {
    retrieveNamed(p, typed);
  } catch (const Failure& failure) {
    reportDiskError(p, failure.number());
    return;
  }
  redrawScreen(p);
}

}  // namespace tg
