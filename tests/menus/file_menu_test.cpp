// The File menu on the headless platform, in a scratch directory mapped as
// drive C: (and the current directory), with A: beside it.
#include "menus/file_menu.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "menus/disk_errors.h"
#include "files/lotus_bytes.h"
#include "files/temp_dir.h"
#include "support/faulty_file_system.h"
#include "support/scenario.h"

namespace tg {
namespace {

using testing::CurrentDirectoryGuard;
using testing::Scenario;
using testing::TempDir;

const std::string kFileMenuLine = "Retrieve  Save  Path  Drive  Erase";
const std::string kMainLine = "Worksheet  Range  File  Move  Copy  Print  Graph  Data  Help  Quit";

class FileMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir / "a");
    std::filesystem::current_path(dir.path());
  }

  // A program started in the scratch directory.
  Scenario& start() {
    Options options;
    options.drives = {{'C', dir.str()}, {'A', (dir / "a").string()}};
    scenario = std::make_unique<Scenario>(options);
    return *scenario;
  }
  // The same, with file calls that fail on request.
  FaultyFileSystem& withFaults() {
    auto faulty = std::make_unique<FaultyFileSystem>(std::make_unique<PosixFileSystem>());
    FaultyFileSystem& faults = *faulty;
    scenario->program.fileService = std::make_unique<FileService>(
        std::move(faulty), FileService::DriveMap{{'C', dir.str()}, {'A', (dir / "a").string()}});
    return faults;
  }
  static bool startsWith(const std::string& row, const std::string& text) {
    return row.compare(0, text.size(), text) == 0;
  }

  TempDir dir;
  CurrentDirectoryGuard cwd;
  std::unique_ptr<Scenario> scenario;
};

// A small sheet with a label, a number, a formula and a coloured cell.
void fillSheet(Scenario& scenario) {
  Sheet& s = scenario.sheet();
  s.text(0, 0) = "     Steam";
  s.text(1, 1) = "     250.5";
  s.text(2, 1) = "     501.0";
  s.formula(2, 1) = "+B1*2";
  s.attr(2, 1) = 3.12f;
  s.attr(1, 0) = 1.04f;
  scenario.view().cursorRow = 2;
  scenario.view().cursorCol = 1;
}

TEST_F(FileMenuTest, MenuLineAndEsc) {
  Scenario& s = start();
  s.keys({"/", "f"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), kFileMenuLine));
  // Each run starts again on the sheet.
  s.keys({"/", "F", "Esc"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), kMainLine));
}

TEST_F(FileMenuTest, SaveClearRetrieveGivesTheSheetBack) {
  Scenario& s = start();
  fillSheet(s);
  s.keys({"/", "F", "S"}).type("book").keys({"Enter"});
  s.run();
  EXPECT_EQ(s.program.files.currentFileName, "BOOK.TG1");
  ASSERT_TRUE(dir.exists("BOOK.TG1"));
  EXPECT_TRUE(startsWith(dir.read("BOOK.TG1"), "THERMOGRID, 1.1 \r\n 2 , 1 , 0 , 0 \r\n"));

  s.keys({"/", "W", "C", "Y"});
  s.run();
  EXPECT_EQ(s.sheet().text(0, 0), kBlankCellText);
  s.view().cursorRow = 0;
  s.view().cursorCol = 0;

  s.keys({"/", "F", "R", "Enter"}).type("BOOK.TG1").keys({"Enter"});
  s.run();
  Sheet& r = s.sheet();
  EXPECT_EQ(r.text(0, 0), "     Steam");
  EXPECT_EQ(r.text(1, 1), "     250.5");
  EXPECT_EQ(r.formula(2, 1), "+B1*2");
  EXPECT_EQ(r.attr(2, 1), 3.12f);
  EXPECT_EQ(r.attr(1, 0), 1.04f);
  EXPECT_EQ(s.view().cursorRow, 2);
  EXPECT_EQ(s.view().cursorCol, 1);
  EXPECT_EQ(s.program.files.currentFileName, "BOOK.TG1");
  // The cells are on screen again: grid row 5 shows sheet row 0.
  EXPECT_NE(s.row(5).find("Steam"), std::string::npos);
  EXPECT_NE(s.row(6).find("250.5"), std::string::npos);
}

TEST_F(FileMenuTest, SavingTheSameNameAsksFirst) {
  Scenario& s = start();
  fillSheet(s);
  s.keys({"/", "F", "S"}).type("X").keys({"Enter"});
  s.run();
  ASSERT_TRUE(dir.exists("X.TG1"));
  // X differs from X.TG1: written again without a question.
  s.keys({"/", "F", "S", "Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), ">"));

  s.keys({"/", "F", "S"}).type(".TG1").keys({"Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), "Cancel  Replace  Lotus-File  for X.TG1"));

  // Cancel keeps the file; Replace writes it; Lotus-File writes X.WK1.
  const std::string before = dir.read("X.TG1");
  s.sheet().text(0, 0) = "   changed";
  s.keys({"/", "F", "S", "Enter", "C"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), kMainLine));
  EXPECT_EQ(dir.read("X.TG1"), before);

  s.keys({"Esc", "/", "F", "S", "Enter", "Z", "R"});
  s.run();
  EXPECT_NE(dir.read("X.TG1").find("   changed"), std::string::npos);

  s.keys({"/", "F", "S", "Enter", "L"});
  s.run();
  EXPECT_TRUE(dir.exists("X.WK1"));
  EXPECT_EQ(s.program.files.currentFileName, "X.WK1");
  EXPECT_EQ(dir.read("X.WK1").substr(0, 6), std::string("\0\0\x02\0\x04\x04", 6));
}

// A directory with a dot in its name (~/.config, /home/j.smith) is no
// extension: Lotus-File writes beside the sheet, and a file two
// directories up is left alone.
TEST_F(FileMenuTest, LotusFileWritesBesideTheSheetWhateverDotsItsDirectoriesHold) {
  dir.write("w.dots/sub/A.TG1", "");
  dir.write("W.WK1", "someone else's");
  Scenario& s = start();
  fillSheet(s);
  s.keys({"/", "F", "S"}).type("W.DOTS\\SUB\\A.TG1").keys({"Enter"});
  s.run();
  s.keys({"/", "F", "S", "Enter", "L"});
  s.run();
  EXPECT_EQ(s.program.files.currentFileName, "W.DOTS\\SUB\\A.WK1");
  ASSERT_TRUE(dir.exists("w.dots/sub/A.WK1"));
  EXPECT_EQ(dir.read("w.dots/sub/A.WK1").substr(0, 6), std::string("\0\0\x02\0\x04\x04", 6));
  EXPECT_EQ(dir.read("W.WK1"), "someone else's");
}

TEST_F(FileMenuTest, RetrievingAMissingFileStartsANewSheetOfThatName) {
  Scenario& s = start();
  dir.write("OLD.TG1", "");
  s.sheet().text(3, 3) = "gone after";
  s.keys({"/", "F", "R"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(2), "Display files > *.TG1"));
  s.keys({"/", "F", "R", "Enter"}).type("NEW.TG1").keys({"Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(3), "File does not exist or this is a NEW file." + kPressAnyKey));
  EXPECT_EQ(s.sheet().text(3, 3), kBlankCellText);
  EXPECT_EQ(s.program.files.currentFileName, "NEW.TG1");
  EXPECT_FALSE(dir.exists("NEW.TG1"));
  s.keys({"/", "F", "R", "Enter", "Enter", "Space"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), kFileMenuLine));
}

// A Lotus file read back and saved again is as small as what it holds: the
// extents shrink after the read and no untouched cell counts as in use.
TEST_F(FileMenuTest, ARetrievedLotusFileSavesOnlyItsCells) {
  Scenario& s = start();
  dir.write("LIST.TG1", "");  // so that the listing of *.TG1 finds a file
  dir.write("ONE.WK1", testing::lotus_bytes::bof() + testing::lotus_bytes::record(0x0F, testing::lotus_bytes::cellHead(0, 0) + "'steam" + std::string(1, '\0')) +
                           testing::lotus_bytes::eof());
  s.keys({"/", "F", "R", "Enter"}).type("ONE.WK1").keys({"Enter"});
  s.run();
  EXPECT_EQ(s.sheet().usedLastRow, 0);
  EXPECT_EQ(s.sheet().usedLastCol, 0);
  s.keys({"/", "F", "S", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace"})
      .type("TWO.WK1")
      .keys({"Enter"});
  s.run();
  // BOF, COLW1, the right-aligned LABEL "steam" and EOF.
  EXPECT_EQ(dir.read("TWO.WK1").size(), 6u + 7u + 16u + 4u);
}

TEST_F(FileMenuTest, AMissingLotusFileIsRefusedAndNotCreated) {
  Scenario& s = start();
  dir.write("X.TG1", "");
  s.keys({"/", "F", "R", "Enter"}).type("NONE.WK1").keys({"Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(3), "NONE.WK1 NOT a Lotus File ! "));
  EXPECT_FALSE(dir.exists("NONE.WK1"));
  s.keys({"/", "F", "R", "Enter", "Enter", "Space"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), ">A0"));  // Retrieve goes on to the sheet
}

TEST_F(FileMenuTest, ALotusFileLoadsItsCellsAndTheExtentsCoverThem) {
  Scenario& s = start();
  s.sheet().text(0, 0) = "     Label";
  s.sheet().text(5, 8) = "        42";
  s.sheet().coverCell(5, 8);
  s.keys({"/", "F", "S"}).type("L.WKS").keys({"Enter"});
  s.run();
  ASSERT_TRUE(dir.exists("L.WKS"));
  s.program.files.fileListPattern = "*.WKS";
  s.keys({"/", "F", "R", "Enter", "Enter"});
  s.run();
  EXPECT_EQ(s.sheet().text(0, 0), "     Label");
  EXPECT_EQ(s.sheet().text(5, 8), " 42");
  // Shrunk from the whole sheet; cells never drawn since the clear hold the
  // empty text and still count.
  EXPECT_GE(s.sheet().usedLastRow, 5);
  EXPECT_GE(s.sheet().usedLastCol, 8);
}

TEST_F(FileMenuTest, TheListingShowsNamesAndFreeSpace) {
  Scenario& s = start();
  for (const char* name : {"ONE.TG1", "two.tg1", "three.wk1"}) dir.write(name, "");
  s.keys({"/", "F", "R", "Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(5), "ONE.TG1            two.tg1"));
  EXPECT_NE(s.row(6).find(" Bytes free"), std::string::npos);
  EXPECT_EQ(s.row(5).find("three"), std::string::npos);
  EXPECT_EQ(s.background(5, 1), 2);
  EXPECT_EQ(s.foreground(5, 1), 10);

  // Esc at the pattern keeps it and still lists.
  s.keys({"/", "F", "R"}).type("?").keys({"Esc"});
  s.run();
  EXPECT_EQ(s.program.files.fileListPattern, "*.TG1");
  EXPECT_TRUE(startsWith(s.row(5), "ONE.TG1"));
}

TEST_F(FileMenuTest, EraseDeletesTheNamedFileOnly) {
  Scenario& s = start();
  dir.write("KEEP.TG1", "");
  dir.write("DROP.TG1", "");
  s.keys({"/", "F", "E", "Enter", "Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), kMainLine));  // an empty answer deletes nothing
  EXPECT_TRUE(dir.exists("DROP.TG1"));
  s.keys({"Esc", "/", "F", "E", "Enter"}).type("drop.tg1").keys({"Enter"});
  s.run();
  EXPECT_FALSE(dir.exists("DROP.TG1"));
  EXPECT_TRUE(dir.exists("KEEP.TG1"));
  EXPECT_TRUE(startsWith(s.row(1), kFileMenuLine));
}

// Erasing the sheet's own file leaves the sheet in no file: the mark and the
// exit question say so, so that Y does not lose it without a word.
TEST_F(FileMenuTest, ErasingTheSheetsOwnFileLeavesItUnsaved) {
  Scenario& s = start();
  s.type("5").keys({"Enter", "/", "F", "S"}).type("PLANT").keys({"Enter"});
  s.run();
  ASSERT_TRUE(dir.exists("PLANT.TG1"));
  ASSERT_FALSE(s.program.keeper.unsaved());
  s.keys({"/", "F", "E", "Enter"}).type("PLANT.TG1").keys({"Enter", "Esc", "Esc", "Shift-F10"});
  s.run();
  EXPECT_FALSE(dir.exists("PLANT.TG1"));
  EXPECT_TRUE(s.program.keeper.unsaved());
  EXPECT_NE(s.row(3).find("Changes not saved to PLANT.TG1"), std::string::npos) << s.row(3);
}

// Erasing another file leaves the sheet as saved as it was.
TEST_F(FileMenuTest, ErasingAnotherFileLeavesTheSheetSaved) {
  dir.write("OTHER.TG1", "x");
  Scenario& s = start();
  s.type("5").keys({"Enter", "/", "F", "S"}).type("PLANT").keys({"Enter"});
  s.keys({"/", "F", "E", "Enter"}).type("OTHER.TG1").keys({"Enter", "Esc", "Esc"});
  s.run();
  EXPECT_FALSE(dir.exists("OTHER.TG1"));
  EXPECT_FALSE(s.program.keeper.unsaved());
}

// A save that keeps only what cells show (CSV here; print, Lotus and XLSX
// files alike) leaves the formulas unsaved, and the exit question says so;
// a worksheet save then clears the mark.
TEST_F(FileMenuTest, AValuesOnlySaveLeavesTheSheetUnsaved) {
  Scenario& s = start();
  s.type("+2*3").keys({"Enter", "/", "F", "S"}).type("PLANT.CSV").keys({"Enter"});
  s.run();
  ASSERT_TRUE(dir.exists("PLANT.CSV"));
  EXPECT_TRUE(s.program.keeper.unsaved());
  s.program.files.enteredFileName.clear();
  s.keys({"/", "F", "S"}).type("PLANT").keys({"Enter"});
  s.run();
  ASSERT_TRUE(dir.exists("PLANT.TG1"));
  EXPECT_FALSE(s.program.keeper.unsaved());
  s.program.files.enteredFileName.clear();
  s.keys({"/", "F", "S"}).type("PLANT.CSV").keys({"Enter", "R", "Shift-F10"});
  s.run();
  EXPECT_TRUE(s.program.keeper.unsaved());
  EXPECT_EQ(s.row(3).substr(0, 38), " Not saved as a worksheet: PLANT.CSV  ");
}

TEST_F(FileMenuTest, EraseDeletesInTheListedDirectory) {
  Scenario& s = start();
  dir.write("a/DROP.TG1", "");
  dir.write("DROP.TG1", "");
  s.program.files.currentDrive = "A:\\";
  s.keys({"/", "F", "E", "Enter"}).type("drop.tg1").keys({"Enter"});
  s.run();
  EXPECT_FALSE(dir.exists("a/DROP.TG1"));
  EXPECT_TRUE(dir.exists("DROP.TG1")) << "the file of the same name in the current directory stays";
}

TEST_F(FileMenuTest, APrintFileIsSavedAndRetrievedAtTheCursor) {
  Scenario& s = start();
  dir.write("ONE.TG1", "");  // something to list
  s.sheet().text(0, 0) = "        12";
  s.sheet().text(0, 1) = "     Total";
  s.keys({"/", "F", "S"}).type("plant.prn").keys({"Enter"});
  s.run();
  // The used extent, shrunk as before every save; back in the main menu.
  EXPECT_EQ(dir.read("PLANT.PRN"), "        12,\"     Total\",\r\n\x1a\r\n");
  EXPECT_EQ(s.program.files.currentFileName, "PLANT.PRN");
  EXPECT_TRUE(startsWith(s.row(1), kMainLine));

  // Read into the emptied sheet from the cursor cell on; only texts.
  dir.write("IN.PRN", "New York,5\r\n        12,\"     Total\",,\r\n\x1a\r\n");
  s.program.files.enteredFileName.clear();
  s.sheet().text(9, 5) = "   earlier";
  s.sheet().coverCell(9, 5);
  s.view().cursorRow = 2;
  s.view().cursorCol = 1;
  s.keys({"/", "F", "R", "Enter"}).type("in.prn").keys({"Enter"});
  s.run();
  Sheet& r = s.sheet();
  // The read stores texts as they stand; drawing the window pads the
  // labels it shows, as it pads every short label.
  EXPECT_EQ(r.text(2, 1), "       New");
  EXPECT_EQ(r.text(2, 2), "      York");
  EXPECT_EQ(r.text(2, 3), "5");
  EXPECT_EQ(r.text(3, 1), "12");
  EXPECT_EQ(r.text(3, 2), "     Total");
  EXPECT_EQ(r.text(9, 5), kBlankCellText);
  EXPECT_EQ(s.program.files.currentFileName, "IN.PRN");
  EXPECT_TRUE(startsWith(s.row(1), ">B2 : "));
  EXPECT_NE(s.row(7).find("New"), std::string::npos);
}

TEST_F(FileMenuTest, WhatAPrintFileHoldsBeyondTheSheetIsCountedAfterTheRead) {
  std::string hundredLines;
  for (int i = 1; i <= 100; ++i) hundredLines += std::to_string(i) + "\r\n";
  auto fields = [](int n) {
    std::string line;
    for (int i = 1; i <= n; ++i) line += std::to_string(i) + ",";
    return line + "\r\n";
  };
  struct Case {
    std::string bytes;
    int cursorRow;
    std::string notRead;
    int row, col;  // a cell read last ...
    std::string text;  // ... and its text
  } cases[] = {
      {hundredLines, 0, " NOT READ: 24 lines below row 75", 75, 0, "76"},
      {hundredLines, 74, " NOT READ: 98 lines below row 75", 75, 0, "2"},
      {fields(27), 0, " NOT READ: 2 fields right of column Y", 0, 24, "25"},
      {fields(27) + fields(26) + "last\r\n", 74, " NOT READ: 1 line below row 75 and 3 fields right of column Y",
       75, 24, "25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notRead);
    dir.write("BIG.PRN", c.bytes);
    dir.write("ONE.TG1", "");
    Scenario& s = start();
    s.view().cursorRow = static_cast<std::int16_t>(c.cursorRow);
    s.view().windowTopRow = static_cast<std::int16_t>(std::min(c.cursorRow, kMaxWindowTop));
    s.keys({"/", "F", "R", "Enter"}).type("BIG.PRN").keys({"Enter"});
    s.run();
    EXPECT_EQ(s.row(2), (c.notRead + kBlankLine).substr(0, 80));
    EXPECT_EQ(s.row(3), (" The sheet ends at Y75." + kPressAnyKey + kBlankLine).substr(0, 80));
    EXPECT_EQ(s.foreground(2, 2), 14);
    EXPECT_EQ(s.background(2, 2), 4);
    EXPECT_EQ(s.sheet().text(c.row, c.col), c.text);
    s.keys({"/", "F", "R", "Enter", "Enter", "Space"});  // the name typed last is offered
    s.run();
    EXPECT_TRUE(startsWith(s.row(1), ">A" + std::to_string(c.cursorRow) + " : "));
  }

  // A file that fits says nothing.
  dir.write("SMALL.PRN", "1,2\r\n");
  Scenario& s = start();
  s.keys({"/", "F", "R", "Enter"}).type("SMALL.PRN").keys({"Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), ">A0 : "));
}

// What a Lotus or CSV file held in another form or beyond the sheet is
// told on rows 1 to 3 of the redrawn sheet until a key is pressed.
TEST_F(FileMenuTest, ARetrieveTellsWhatTheSheetHoldsInAnotherFormAndWhatItLeft) {
  namespace lb = testing::lotus_bytes;
  dir.write("ONE.TG1", "");
  dir.write("PLANT.WK1", lb::bof() + lb::formula(0, 0, 12.5, "\x03") + lb::formula(0, 1, 2, "\x03") +
                             lb::label(1, 0, "'5-10") + lb::integer(80, 0, 1) + lb::eof());
  dir.write("DATA.CSV", "5-10,ft\xC2\xB3\r\n");
  dir.write("FITS.CSV", "1,2\r\n");
  const struct {
    const char* name;
    std::string row1, row2, row3;
    int labelRow;  // the screen row of the label 5-10
  } cases[] = {
      {"PLANT.WK1", " READ AS: 2 formulas as values and 1 number-like label as a label",
       " NOT READ: 1 cell beyond row 75 or column Y", " The sheet ends at Y75." + kPressAnyKey, 6},
      {"DATA.CSV", " READ AS: 1 number-like label as a label and 1 character without a form as ?", "", kPressAnyKey,
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario& s = start();
    s.keys({"/", "F", "R", "Enter"}).type(c.name).keys({"Enter"});
    s.run();
    EXPECT_EQ(s.row(1), (c.row1 + kBlankLine).substr(0, 80));
    if (!c.row2.empty()) {
      EXPECT_EQ(s.row(2), (c.row2 + kBlankLine).substr(0, 80));
    }
    EXPECT_EQ(s.row(3), (c.row3 + kBlankLine).substr(0, 80));
    EXPECT_EQ(s.foreground(1, 2), 14);
    EXPECT_EQ(s.background(1, 2), 4);
    // On the screen a label that starts like a number shows as its text.
    EXPECT_NE(s.row(c.labelRow).find("5-10 "), std::string::npos) << s.row(c.labelRow);
    s.keys({"Space"});
    s.run();
    EXPECT_TRUE(startsWith(s.row(1), ">A0 : "));
  }
  Scenario& s = start();
  s.keys({"/", "F", "R", "Enter"}).type("FITS.CSV").keys({"Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), ">A0 : "));
  EXPECT_EQ(s.sheet().text(0, 1), "         2");
}

// A file that is not of its name's format is refused with what it is.
TEST_F(FileMenuTest, AFileOfAnotherKindIsRefusedByName) {
  namespace lb = testing::lotus_bytes;
  dir.write("ONE.TG1", "");
  const std::string wk3 = lb::recordWithLength(0x00, 26, lb::u16(0x1000) + std::string(24, '\0')) + lb::eof();
  dir.write("OLD.WK3", wk3);
  dir.write("OLD.WK1", wk3);
  dir.write("BOOK.XLSX", "PK");
  const struct {
    const char* name;
    std::string row2, row3;
  } cases[] = {
      {"OLD.WK1", " It is a Lotus 1-2-3 release 3 worksheet (.WK3).", "OLD.WK1 NOT a Lotus File ! " + kPressAnyKey},
      {"OLD.WK3", " It is a Lotus 1-2-3 release 3 worksheet (.WK3).", "OLD.WK3 NOT read ! " + kPressAnyKey},
      {"BOOK.XLSX", " It is an Excel workbook, which THERMOGRID writes but does not read.",
       "BOOK.XLSX NOT read ! " + kPressAnyKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario& s = start();
    s.sheet().text(0, 0) = "     Steam";
    s.keys({"/", "F", "R", "Enter"}).type(c.name).keys({"Enter"});
    s.run();
    EXPECT_EQ(s.row(2), (c.row2 + kBlankLine).substr(0, 80));
    EXPECT_EQ(s.row(3), (c.row3 + kBlankLine).substr(0, 80));
    EXPECT_EQ(s.sheet().text(0, 0), kBlankCellText);
  }
}

// The Save prompt says on row 3 what each format keeps; a CSV and a
// workbook are written by their extensions and Save goes back to the sheet.
TEST_F(FileMenuTest, SaveShowsTheFormatsAndWritesCsvAndXlsx) {
  Scenario& s = start();
  s.sheet().text(0, 0) = "     Steam";
  s.sheet().text(0, 1) = "    1000.5";
  s.keys({"/", "F", "S"});
  s.run();
  EXPECT_EQ(s.row(3), (".TG1 all .WK1 values+formats .PRN .CSV values .XLSX +colours,formulas  Ins ON " +
                       kBlankLine).substr(0, 80));
  s.keys({"/", "F", "S"}).type("plant.csv").keys({"Enter"});
  s.run();
  EXPECT_EQ(dir.read("PLANT.CSV"), "Steam,1000.5\r\n");
  EXPECT_TRUE(startsWith(s.row(1), ">A0 : "));
  s.keys({"/", "F", "S", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace",
          "Backspace", "Backspace", "Backspace"})
      .type("plant.xlsx")
      .keys({"Enter"});
  s.run();
  EXPECT_EQ(dir.read("PLANT.XLSX").substr(0, 4), std::string("PK\x03\x04", 4));
  EXPECT_EQ(s.program.files.currentFileName, "PLANT.XLSX");
  EXPECT_TRUE(startsWith(s.row(1), ">A0 : "));
}

// A label longer than the format holds is cut in the file, and row 3 counts
// the labels cut; the sheet keeps them whole.
TEST_F(FileMenuTest, LabelsCutInALotusFileAreCounted) {
  Scenario& s = start();
  s.sheet().text(0, 0) = std::string(300, 'x');
  s.sheet().text(1, 0) = std::string(241, 'y');
  s.keys({"/", "F", "S"}).type("long.wk1").keys({"Enter"});
  s.run();
  EXPECT_EQ(s.row(3), (" 2 labels cut to 240 characters." + kPressAnyKey + kBlankLine).substr(0, 80));
  EXPECT_EQ(s.sheet().text(0, 0).size(), 300u);
  EXPECT_TRUE(dir.exists("LONG.WK1"));
  s.keys({"Space"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), ">A0 : "));
}

TEST_F(FileMenuTest, AMissingPrintFileStartsANewSheetOfThatName) {
  Scenario& s = start();
  dir.write("ONE.TG1", "");
  s.sheet().text(0, 0) = "     Steam";
  s.keys({"/", "F", "R", "Enter"}).type("none.prn").keys({"Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(3), "File does not exist or this is a NEW file." + kPressAnyKey));
  EXPECT_EQ(s.sheet().text(0, 0), kBlankCellText);
  EXPECT_EQ(s.program.files.currentFileName, "NONE.PRN");
}

TEST_F(FileMenuTest, DiskErrorsShowTheirMessages) {
  struct Case {
    const char* name;
    std::string drive, path, typed, message;
  } cases[] = {
      {"missing directory", "C:\\", "NODIR", "X", " DISK C:\\ PATH NODIR not found "},
      {"bad name", "", "", "X*Y", "Filename X*Y.TG1 is not correct."},
      {"drive without a mapping", "Q:\\", "", "X", " DISK Q:\\ NOT READY "},
      {"print file without a name", "", "", ".PRN", "Filename .PRN is not correct."},
      {"empty name", "C:\\", "", "", "Filename C:\\.TG1 is not correct."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario& s = start();
    s.program.files.currentDrive = c.drive;
    s.program.files.currentPath = c.path;
    s.keys({"/", "F", "S"}).type(c.typed).keys({"Enter"});
    s.run();
    EXPECT_EQ(s.row(3), (c.message + kPressAnyKey + kBlankLine).substr(0, 80));
    EXPECT_EQ(s.foreground(3, 1), 14);
    EXPECT_EQ(s.background(3, 1), 4);
  }
}

// A library opened at first use that cannot be loaded is no fault of the
// disk: its own text names it.
TEST_F(FileMenuTest, ALibraryThatCannotBeLoadedIsNamed) {
  FileState names;
  names.currentDrive = "C:\\";
  EXPECT_EQ(failureMessage(Failure(kLibraryNotLoaded, "XLSX workbook: libxlsxwriter.so.4 cannot be loaded (x)"), names),
            " XLSX workbook: libxlsxwriter.so.4 cannot be loaded (x) ");
  EXPECT_EQ(failureMessage(Failure(kFileDiskError, "PNG encoding failed: x"), names), " DISK C:\\ ERROR");
  EXPECT_EQ(failureMessage(Failure(kDiskFull), names), " DISK C:\\ FULL ");
}

TEST_F(FileMenuTest, AWriteProtectedOrFullDiskKeepsTheOldFile) {
  struct Case {
    FileOp op;
    int err;
    std::string message;
  } cases[] = {
      {FileOp::Open, EACCES, " DISK C:\\ WRITE PROTECTED "},
      {FileOp::Open, EROFS, " DISK C:\\ WRITE PROTECTED "},
      {FileOp::Write, ENOSPC, " DISK C:\\ FULL "},
      {FileOp::Sync, EIO, " DISK C:\\ NOT READY "},
      {FileOp::Rename, EPERM, " DISK C:\\ WRITE PROTECTED "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    dir.write("OLD.TG1", "the old file");
    Scenario& s = start();
    s.sheet().text(0, 0) = "new";
    s.program.files.currentDrive = "C:\\";
    withFaults().failOn(c.op, 1, c.err, true);
    // OLD.TG1 is not the sheet's own file: Replace is asked for first.
    s.keys({"/", "F", "S"}).type("OLD").keys({"Enter"}).type("R");
    s.run();
    EXPECT_EQ(s.row(3), (c.message + kPressAnyKey + kBlankLine).substr(0, 80));
    EXPECT_EQ(dir.read("OLD.TG1"), "the old file");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"OLD.TG1", "a"}));
  }
}

// A file the program may not read: no access, not a write-protected disk.
TEST_F(FileMenuTest, AFileThatMayNotBeReadIsNoAccess) {
  dir.write("LOCKED.TG1", "the file");
  Scenario& s = start();
  s.program.files.currentDrive = "C:\\";
  withFaults().failOn(FileOp::Open, 1, EACCES, true);
  s.keys({"/", "F", "R", "Enter"}).type("LOCKED.TG1").keys({"Enter"});
  s.run();
  EXPECT_EQ(s.row(3), (" DISK C:\\ PATH/FILE ERROR" + kPressAnyKey + kBlankLine).substr(0, 80));
}

// A run that ends on a message leaves the command unfinished, so each
// stage starts a program of its own.
TEST_F(FileMenuTest, DriveTakesALetterAndRefusesOneWithoutADirectory) {
  Scenario& s = start();
  s.keys({"/", "F", "D"}).type("a").keys({"Enter"});
  s.run();
  EXPECT_EQ(s.program.files.currentDrive, "A:\\");
  EXPECT_TRUE(startsWith(s.row(1), kFileMenuLine));

  Scenario& notReady = start();
  notReady.keys({"/", "F", "D"}).type("q").keys({"Enter"});
  notReady.run();
  EXPECT_TRUE(startsWith(notReady.row(3), " DISK Q:\\ NOT READY " + kPressAnyKey));

  // The drive that did not answer stays chosen; later names fail on it.
  Scenario& kept = start();
  kept.program.files.currentDrive = "A:\\";
  kept.keys({"/", "F", "D", "Backspace"}).type("q").keys({"Enter", "Space"});
  kept.run();
  EXPECT_EQ(kept.program.files.currentDrive, "Q:\\");
  EXPECT_TRUE(startsWith(kept.row(1), kFileMenuLine));

  Scenario& esc = start();
  esc.program.files.currentDrive = "A:\\";
  esc.keys({"/", "F", "D"});
  esc.run();
  EXPECT_TRUE(startsWith(esc.row(2), "Drive >A "));
  Scenario& escAgain = start();
  escAgain.program.files.currentDrive = "A:\\";
  escAgain.keys({"/", "F", "D", "Esc"});
  escAgain.run();
  EXPECT_EQ(escAgain.program.files.currentDrive, "A:\\");

  Scenario& none = start();
  none.program.files.currentDrive = "A:\\";
  none.keys({"/", "F", "D", "Backspace", "Enter"});
  none.run();
  EXPECT_EQ(none.program.files.currentDrive, "");
}

TEST_F(FileMenuTest, SavesAndRetrievesGoWhereDriveAndPathSay) {
  std::filesystem::create_directory(dir / "a" / "Data");
  Scenario& s = start();
  s.sheet().text(0, 0) = "on drive a";
  s.keys({"/", "F", "D"})
      .type("A")
      .keys({"Enter", "P"})
      .type("data")
      .keys({"Enter", "S"})
      .type("X")
      .keys({"Enter"});
  s.run();
  EXPECT_EQ(s.program.files.currentFileName, "A:\\DATA\\X.TG1");
  EXPECT_TRUE(dir.exists("a/Data/X.TG1"));
  // Retrieve takes a name with a drive letter as typed.
  dir.write(
      "c.tg1",
      "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n 0 , 0 \r\nfrom c\r\n\r\n 1.07 \r\n-10           ,-10 \r\n");
  s.keys({"/", "F", "R", "Enter", "Backspace"}).type("C:\\C.TG1").keys({"Enter"});
  s.run();
  EXPECT_EQ(s.sheet().text(0, 0), "    from c");
}

TEST_F(FileMenuTest, ARejectedPathIsAskedAgainAndEscBringsBackThePathBefore) {
  Scenario& s = start();
  s.keys({"/", "F", "P"}).type("NOPE").keys({"Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(3), "PATH NOPE not found on drive  Press any key to continue ..."));

  Scenario& again = start();
  again.keys({"/", "F", "P"}).type("NOPE").keys({"Enter", "Space"});
  again.run();
  EXPECT_TRUE(startsWith(again.row(2), "Path >NOPE"));

  Scenario& esc = start();
  esc.keys({"/", "F", "P"}).type("NOPE").keys({"Enter", "Space", "Esc"});
  esc.run();
  EXPECT_EQ(esc.program.files.currentPath, "");
  EXPECT_TRUE(startsWith(esc.row(1), kFileMenuLine));
  // The refused path is not in force: a save goes where it went before.
  esc.keys({"/", "F", "S"}).type("KEPT").keys({"Enter"});
  esc.run();
  EXPECT_TRUE(dir.exists("KEPT.TG1"));

  // Corrected, the path is taken and the directory changed.
  std::filesystem::create_directory(dir / "Sub");
  Scenario& fixed = start();
  fixed.keys({"/", "F", "P"}).type("NOPE").keys({"Enter", "Space"});
  for (int i = 0; i < 4; ++i) fixed.keys({"Backspace"});
  fixed.type("SUB").keys({"Enter"});
  fixed.run();
  EXPECT_EQ(fixed.program.files.currentPath, "SUB");
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(dir / "Sub"));
  EXPECT_TRUE(startsWith(fixed.row(1), kFileMenuLine));
}

// A relative path made the current directory is applied once: the file is
// saved in SUB, not in SUB\SUB, and listed and read back from there.
TEST_F(FileMenuTest, ARelativePathIsAppliedOnce) {
  std::filesystem::create_directory(dir / "Sub");
  Scenario& s = start();
  s.sheet().text(0, 0) = "     steam";
  s.keys({"/", "F", "P"}).type("SUB").keys({"Enter", "S"}).type("X").keys({"Enter"});
  s.run();
  EXPECT_EQ(s.program.files.currentFileName, "X.TG1");
  EXPECT_TRUE(std::filesystem::exists(dir / "Sub" / "X.TG1"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Sub" / "Sub"));
  s.keys({"/", "F", "R", "Enter"}).type(".TG1").keys({"Enter"});  // after the name saved, X
  s.run();
  EXPECT_EQ(s.sheet().text(0, 0), "     steam") << s.row(3);
}

TEST_F(FileMenuTest, AFileOnTheCommandLineIsRetrieved) {
  dir.write("Start.tg1",
            "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n 1 , 1 \r\nfrom start\r\n\r\n 1.07 \r\n-10           "
            ",-10 \r\n");
  Scenario& s = start();
  retrieveStartFile(s.program.ui, s.program.files, *s.program.fileService, s.program.settings, "start.tg1");
  EXPECT_EQ(s.sheet().text(1, 1), "from start");
  EXPECT_EQ(s.program.files.currentFileName, "START.TG1");
  EXPECT_EQ(s.program.files.enteredFileName, "START.TG1");

  Scenario& missing = start();
  EXPECT_THROW(retrieveStartFile(missing.program.ui, missing.program.files, *missing.program.fileService,
                                 missing.program.settings, "new.tg1"),
               ScriptExhausted);  // waits on the message
  EXPECT_TRUE(startsWith(missing.row(3), "File does not exist or this is a NEW file." + kPressAnyKey));
  EXPECT_EQ(missing.program.files.currentFileName, "NEW.TG1");
}

TEST_F(FileMenuTest, ADamagedFileKeepsWhatWasReadAndSaysSo) {
  dir.write("BAD.TG1", "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n 1 , 1 \r\nread\r\n\r\n 1.07 \r\n 2 , 2 \r\n");
  Scenario& s = start();
  s.keys({"/", "F", "R", "Enter"}).type("BAD.TG1").keys({"Enter"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(3), " DISK  ERROR" + kPressAnyKey));
  EXPECT_EQ(s.sheet().text(1, 1), "read");
}

// The failed read leaves the File menu over an empty sheet; leaving the
// menus must show the cursor cell as it is now, not the text it had.
TEST_F(FileMenuTest, AFailedRetrieveLeavesNoOldTextAtTheCursor) {
  dir.write("BAD.TG1", "just some notes\r\n");
  Scenario& s = start();
  s.type("hello").keys({"Enter", "/", "F", "R", "Enter"}).type("BAD.TG1").keys({"Enter", "Enter", "Esc", "Esc"});
  s.run();
  EXPECT_EQ(s.sheet().text(0, 0), kBlankCellText);
  EXPECT_EQ(s.text(5, 3, 11), std::string(11, ' '));
}

// ---- The settings saved with a sheet

// Graph A on A1..A5 and B1..B5, the order by rows, a print title.
void setSettings(Program& p) {
  p.graphs.graphs[0].x = CellRange{{1, 0}, {5, 0}};
  p.graphs.graphs[0].y = CellRange{{1, 1}, {5, 1}};
  p.sheet.recalcOrder = 2;
  p.printSettings.printTitle = "Unit 2";
}

TEST_F(FileMenuTest, SaveKeepsTheSettingsAndRetrieveTakesThemAll) {
  Scenario& s = start();
  fillSheet(s);
  setSettings(s.program);
  s.keys({"/", "F", "S"}).type("KEPT").keys({"Enter"});
  s.run();
  const std::string file = dir.read("KEPT.TG1");
  EXPECT_NE(file.find("-10           ,-10 \r\nSETTINGS\r\nORDER=ROWS\r\nGRAPH A=X A1..A5 Y B1..B5 STYLE BOTH GRID "
                      "NONE\r\nPRINT TITLE=Unit 2\r\nEND SETTINGS\r\n"),
            std::string::npos)
      << file;

  // Another run with settings of its own: the file's replace them all.
  Scenario& other = start();
  other.program.graphs.graphs[2].y = CellRange{{0, 4}, {9, 4}};
  other.program.printSettings.printLineWidth = "132";
  other.program.sheet.steamFormulation = SteamFormulation::If97;
  other.keys({"/", "F", "R", "Enter"}).type("KEPT.TG1").keys({"Enter"});
  other.run();
  EXPECT_EQ(other.sheet().formula(2, 1), "+B1*2");
  EXPECT_EQ(other.program.graphs.graphs[0].y, (CellRange{{1, 1}, {5, 1}}));
  EXPECT_FALSE(other.program.graphs.graphs[2].defined());
  EXPECT_EQ(other.sheet().recalcOrder, 2);
  EXPECT_EQ(other.program.printSettings.printTitle, "Unit 2");
  EXPECT_EQ(other.program.printSettings.printLineWidth, "80");
  EXPECT_EQ(other.sheet().steamFormulation, SteamFormulation::Equation1969) << "the file does not name IF97";
  EXPECT_EQ(other.row(3).find("Settings not read"), std::string::npos);
}

// A sheet on IF97 is saved so, and comes back on IF97 with row 3 saying so;
// a sheet on the 1969 equation is saved as it always was.
TEST_F(FileMenuTest, TheSteamFormulationIsSavedWithTheSheet) {
  Scenario& s = start();
  fillSheet(s);
  s.keys({"/", "F", "S"}).type("OLD").keys({"Enter"});
  s.run();
  Scenario& switched = start();
  fillSheet(switched);
  switched.keys({"/", "W", "S", "I", "Esc", "Esc"});
  switched.keys({"/", "F", "S"}).type("NEW").keys({"Enter"});
  switched.run();
  const std::string old = dir.read("OLD.TG1");
  EXPECT_EQ(old.find("SETTINGS"), std::string::npos) << old;
  const std::string modern = dir.read("NEW.TG1");
  EXPECT_EQ(modern, old + "SETTINGS\r\nSTEAM=IF97\r\nEND SETTINGS\r\n");

  Scenario& again = start();
  ASSERT_EQ(again.sheet().steamFormulation, SteamFormulation::Equation1969);
  again.keys({"/", "F", "R", "Enter"}).type("NEW.TG1").keys({"Enter"});
  again.run();
  EXPECT_EQ(again.sheet().steamFormulation, SteamFormulation::If97);
  EXPECT_EQ(again.row(3).substr(67, 4), "IF97");
}

// A file without settings, a Lotus file, a print file and Worksheet Clear
// leave the settings as they were, the steam formulation among them.
TEST_F(FileMenuTest, OtherFilesAndClearLeaveTheSettings) {
  dir.write("OLD.TG1", "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n 1 , 1 \r\nold\r\n\r\n 1.07 \r\n-10           ,-10 \r\n");
  dir.write("ONE.WK1", testing::lotus_bytes::bof() + testing::lotus_bytes::eof());
  dir.write("ONE.PRN", "1,2\r\n");
  const struct {
    const char* what;
    std::vector<std::string> keys;
  } cases[] = {
      {"a native file without settings", {"/", "F", "R", "Enter", "OLD.TG1", "Enter"}},
      {"a Lotus file", {"/", "F", "R", "Enter", "ONE.WK1", "Enter"}},
      {"a print file", {"/", "F", "R", "Enter", "ONE.PRN", "Enter"}},
      {"Worksheet Clear", {"/", "W", "C", "Y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario& s = start();
    setSettings(s.program);
    s.program.sheet.steamFormulation = SteamFormulation::If97;
    for (const std::string& key : c.keys) s.keys({key});
    s.run();
    EXPECT_EQ(s.program.graphs.graphs[0].x, (CellRange{{1, 0}, {5, 0}}));
    EXPECT_EQ(s.sheet().recalcOrder, 2);
    EXPECT_EQ(s.sheet().steamFormulation, SteamFormulation::If97);
    EXPECT_EQ(s.program.printSettings.printTitle, "Unit 2");
  }
}

// A settings section cut in half: the cells load, the settings before the
// cut are taken, and row 3 says what was not read until a key is pressed.
TEST_F(FileMenuTest, ASettingsSectionCutInHalfLoadsTheCellsWithAMessage) {
  Scenario& s = start();
  fillSheet(s);
  setSettings(s.program);
  s.keys({"/", "F", "S"}).type("CUT").keys({"Enter"});
  s.run();
  const std::string file = dir.read("CUT.TG1");
  dir.write("CUT.TG1", file.substr(0, file.find("GRAPH A=") + 20));

  Scenario& again = start();
  again.keys({"/", "F", "R", "Enter"}).type("CUT.TG1").keys({"Enter"});
  again.run();
  EXPECT_EQ(again.sheet().formula(2, 1), "+B1*2");
  EXPECT_EQ(again.sheet().text(0, 0), "     Steam");
  EXPECT_EQ(again.sheet().recalcOrder, 2) << "read before the cut";
  EXPECT_FALSE(again.program.graphs.graphs[0].defined()) << "the line the cut runs through";
  EXPECT_EQ(again.program.printSettings.printTitle, "") << "after the cut: as on a new sheet";
  EXPECT_TRUE(startsWith(again.row(3), " Settings not read: GRAPH A; the section is cut short      "))
      << again.row(3);
  EXPECT_EQ(again.background(3, 2), 4);
  again.keys({"x"});
  again.run();
  EXPECT_EQ(again.row(3).find("Settings"), std::string::npos);
  EXPECT_NE(again.row(5).find("Steam"), std::string::npos);
}

}  // namespace
}  // namespace tg
