// The Print menu on the headless platform. The printer is a file in a
// scratch directory (also drive C: and the current directory); the tests
// read the paper back and compare whole lines.
#include "menus/print_menu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

#include "files/temp_dir.h"
#include "menus/disk_errors.h"
#include "print/print_test_support.h"
#include "support/faulty_file_system.h"
#include "support/scenario.h"

namespace tg {
namespace {

using testing::CurrentDirectoryGuard;
using testing::printedLines;
using testing::Scenario;
using testing::TempDir;
using Lines = std::vector<std::string>;

const std::string kPrintMenuLine = "Range  Title  Setup  Width  Eject-page  Go  PRN-File  Formulas";
const std::string kMainLine = "Worksheet  Range  File  Move  Copy  Print  Graph  Data  Help  Quit";
const std::string kFileMenuLine = "Retrieve  Save  Path  Drive  Erase";
const std::string kInProgress = "  PRINTING IN PROGRESS ...  Press (Esc) to Stop ";
const std::string kEmptyTitle(39, ' ');

bool startsWith(const std::string& row, const std::string& text) { return row.compare(0, text.size(), text) == 0; }

class PrintMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::current_path(dir.path()); }

  // A program whose printer is `destination` (the paper file unless given;
  // empty for the default).
  Scenario& start(std::optional<std::string> destination = std::nullopt) {
    Options options;
    options.drives = {{'C', dir.str()}};
    options.printer = destination ? *destination : (dir / "lpt1.prn").string();
    scenario = std::make_unique<Scenario>(options);
    return *scenario;
  }
  FaultyFileSystem& withFaults() {
    auto faulty = std::make_unique<FaultyFileSystem>(std::make_unique<PosixFileSystem>());
    FaultyFileSystem& faults = *faulty;
    scenario->program.fileService =
        std::make_unique<FileService>(std::move(faulty), FileService::DriveMap{{'C', dir.str()}});
    return faults;
  }
  void setRange(int firstRow, int firstCol, int lastRow, int lastCol) {
    PrintSettings& p = scenario->program.printSettings;
    p.printFirstRow = static_cast<std::int16_t>(firstRow);
    p.printFirstCol = static_cast<std::int16_t>(firstCol);
    p.printLastRow = static_cast<std::int16_t>(lastRow);
    p.printLastCol = static_cast<std::int16_t>(lastCol);
  }
  Lines paper() const { return printedLines(dir.read("lpt1.prn")); }

  TempDir dir;
  CurrentDirectoryGuard cwd;
  std::unique_ptr<Scenario> scenario;
};

// ---- The menu ----

TEST_F(PrintMenuTest, MenuLineOtherKeysAndEsc) {
  Scenario& s = start();
  s.keys({"/", "p"});
  s.run();
  EXPECT_EQ(s.row(1), kPrintMenuLine + std::string(80 - kPrintMenuLine.size(), ' '));
  EXPECT_TRUE(startsWith(s.row(2), "Enter your choice by letter"));

  s.keys({"Esc", "/", "P", "X", "F2"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));

  s.keys({"Esc", "/", "P", "Esc"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(1), kMainLine));
  EXPECT_FALSE(dir.exists("lpt1.prn"));
}

// ---- The settings' prompts ----

TEST_F(PrintMenuTest, RangeTakesTheCornersTyped) {
  struct Case {
    const char* typed;  // after the cursor cell's name is erased
    int firstRow, firstCol, lastRow, lastCol;
  } cases[] = {
      {"B2..D7", 2, 1, 7, 3},
      {"d7.b2", 7, 3, 2, 1},  // kept as typed: a reversed range prints no cells
      {"C5", 5, 2, 5, 2},     // one cell is both corners
      {"A0..Y75", 0, 0, 75, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Scenario& s = start();
    s.view().cursorRow = 3;
    s.view().cursorCol = 2;
    s.keys({"/", "P", "R"});
    s.run();
    EXPECT_TRUE(startsWith(s.row(2), "Cells to print C3 "));
    s.keys({"/", "P", "R", "Backspace", "Backspace"}).type(c.typed).keys({"Enter"});
    s.run();
    const PrintSettings& p = s.program.printSettings;
    EXPECT_EQ(p.printFirstRow, c.firstRow);
    EXPECT_EQ(p.printFirstCol, c.firstCol);
    EXPECT_EQ(p.printLastRow, c.lastRow);
    EXPECT_EQ(p.printLastCol, c.lastCol);
    EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));
  }
}

TEST_F(PrintMenuTest, RangeOffTheSheetOrEscKeepsTheRange) {
  for (const char* typed : {"A0..Z3", "A76", "5..A1", "Esc", ""}) {
    SCOPED_TRACE(typed);
    Scenario& s = start();
    setRange(1, 1, 2, 2);
    s.keys({"/", "P", "R", "Backspace", "Backspace"});
    if (std::string(typed) == "Esc") {
      s.keys({"Esc"});
    } else {
      s.type(typed).keys({"Enter"});
    }
    s.run();
    const PrintSettings& p = s.program.printSettings;
    EXPECT_EQ(std::vector<int>({p.printFirstRow, p.printFirstCol, p.printLastRow, p.printLastCol}),
              std::vector<int>({1, 1, 2, 2}));
    EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));
    const bool refused = std::string(typed) != "Esc" && std::string(typed) != "";
    EXPECT_EQ(startsWith(s.row(3), " Not a range on the sheet: print range kept "), refused);
  }
}

TEST_F(PrintMenuTest, TitleTooLongIsAskedAgainWithItsText) {
  Scenario& s = start();
  s.program.printSettings.printTitle = "Old";
  const std::string tooLong(79, 't');
  s.keys({"/", "P", "T"});
  s.run();
  EXPECT_TRUE(startsWith(s.row(2), "Title >Old "));

  // A run that ends at a prompt leaves it unfinished, so each stage types
  // its way there again.
  auto typeTitle = [&] { s.keys({"/", "P", "T", "Backspace", "Backspace", "Backspace"}).type(tooLong).keys({"Enter"}); };
  typeTitle();
  s.run();
  EXPECT_TRUE(startsWith(s.row(4), "Title TOO LONG!!  Enter again"));
  EXPECT_EQ(s.foreground(4, 1), 14);
  EXPECT_EQ(s.background(4, 1), 4);
  ASSERT_FALSE(s.platform.tones().empty());
  EXPECT_EQ(s.platform.tones().back(), (std::pair<int, int>{300, 3}));
  // The too long text is the starting text (the row shows its end).
  EXPECT_TRUE(startsWith(s.row(2), "Title >" + std::string(72, 't')));
  EXPECT_EQ(s.program.printSettings.printTitle, "Old");

  // One character less is taken, and the column letters come back.
  typeTitle();
  s.keys({"Backspace", "Enter"});
  s.run();
  EXPECT_EQ(s.program.printSettings.printTitle, std::string(78, 't'));
  EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));
  EXPECT_EQ(s.text(4, 9, 1), "A");

  // Esc at the repeated prompt keeps the title it had.
  s.keys({"/", "P", "T", "Space", "Enter", "Esc"});
  s.run();
  EXPECT_EQ(s.program.printSettings.printTitle, std::string(78, 't'));
  EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));
  EXPECT_EQ(s.text(4, 9, 1), "A");
}

TEST_F(PrintMenuTest, SetupAndWidthRefuseWhatCannotBeSent) {
  struct Case {
    const char* letter;
    const char* typed;
    const char* refusal;  // nullptr: taken
  } cases[] = {
      {"S", "\\027\\069\\", nullptr},
      {"S", "\\027\\069", nullptr},
      {"S", "", nullptr},
      {"S", "\\300\\", "Setup code 300 is above 255  Enter again"},
      {"S", "27,69", "Setup codes are \\ddd\\ddd\\ (three digits, 000 to 255, after each \\)  Enter again"},
      {"S", "\\27\\", "Setup codes are \\ddd\\ddd\\ (three digits, 000 to 255, after each \\)  Enter again"},
      {"W", "132", nullptr},
      {"W", " 40 ", nullptr},
      {"W", "0", "The width must be a number from 1 to 255  Enter again"},
      {"W", "256", "The width must be a number from 1 to 255  Enter again"},
      {"W", "-80", "The width must be a number from 1 to 255  Enter again"},
      {"W", "80 cols", "The width must be a number from 1 to 255  Enter again"},
      {"W", "", "The width must be a number from 1 to 255  Enter again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letter) + " " + c.typed);
    Scenario& s = start();
    const bool setup = std::string(c.letter) == "S";
    const std::string prompt = setup ? "Setup string(s) \\xxx\\  > " : "Number of characters per line > ";
    std::string& setting = setup ? s.program.printSettings.printSetup : s.program.printSettings.printLineWidth;
    const std::string before = setting;
    s.keys({"/", "P", c.letter});
    s.run();
    EXPECT_TRUE(startsWith(s.row(2), prompt + before + " "));
    auto typeSetting = [&] {
      s.keys({"/", "P", c.letter, "Home", "Del", "Del", "Del", "Del", "Del", "Del"}).type(c.typed).keys({"Enter"});
    };
    typeSetting();
    s.run();
    if (c.refusal == nullptr) {
      EXPECT_EQ(setting, c.typed);
      EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));
      continue;
    }
    EXPECT_EQ(s.row(4), (c.refusal + kBlankLine).substr(0, 80));
    ASSERT_FALSE(s.platform.tones().empty());
    EXPECT_EQ(s.platform.tones().back(), (std::pair<int, int>{200, 2}));
    EXPECT_EQ(s.row(2), (prompt + c.typed + kBlankLine).substr(0, 80));
    typeSetting();
    s.keys({"Esc"});
    s.run();
    EXPECT_EQ(setting, before);
    EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));
  }
}

// ---- Go ----

// Every setting through its prompt, then Go: the paper shows the setup
// codes, the centred title and the cells as the screen shows them.
TEST_F(PrintMenuTest, GoPrintsTheRangeAsTheScreenShowsIt) {
  Scenario& s = start();
  Sheet& sheet = s.sheet();
  sheet.text(0, 0) = "     Total";
  sheet.text(0, 1) = "      -5.5";
  sheet.text(0, 2) = "   -200000";
  sheet.text(1, 0) = "       123";
  sheet.attr(1, 0) = 5.07f;  // HIDE
  sheet.text(1, 1) = "         7";
  sheet.text(1, 2) = "Turbine section efficiency";
  sheet.text(2, 0) = "Expansion line";  // stops before B2, which holds a number
  sheet.text(2, 1) = "         8";
  sheet.text(2, 2) = "         9";
  redrawScreen(s.program.ui);
  s.keys({"/", "P", "R", "Backspace", "Backspace"}).type("A0..C2").keys({"Enter"});
  s.keys({"T"}).type("Heat balance, unit 2").keys({"Enter"});
  s.keys({"S"}).type("\\027\\069\\").keys({"Enter"});
  s.keys({"G"});
  s.run();
  EXPECT_EQ(paper(), (Lines{"\x1b\x45" + std::string(29, ' ') + "Heat balance, unit 2", "",
                            "     Total      -5.50 -2.000E+05 ",
                            "                 7.00 Turbine sec",
                            "Expansion        8.00       9.00 "}));
  EXPECT_TRUE(startsWith(s.row(1), kMainLine));
  EXPECT_EQ(s.text(3, 1, 49), std::string(49, ' '));
  // The sheet is unchanged by printing.
  EXPECT_EQ(sheet.text(1, 2), "Turbine section efficiency");
}

TEST_F(PrintMenuTest, TheTitleIsCentredOnColumnFortyWhateverTheWidth) {
  Scenario& s = start();
  s.program.printSettings.printLineWidth = "132";
  s.keys({"/", "P", "G", "/", "P", "T"}).type("Unit 2").keys({"Enter", "G"});
  s.run();
  EXPECT_EQ(paper(), (Lines{kEmptyTitle, "", std::string(10, ' '), std::string(36, ' ') + "Unit 2", "",
                            std::string(10, ' ')}));
}

TEST_F(PrintMenuTest, SevenColumnsPrintWithoutAQuestionEightAskAndNameG) {
  Scenario& seven = start();
  for (int c = 0; c < 8; ++c) seven.sheet().text(0, c) = "         " + std::to_string(c + 1);
  setRange(0, 0, 0, 6);
  seven.keys({"/", "P", "G"});
  seven.run();
  const std::string sevenColumns =
      "      1.00       2.00       3.00       4.00       5.00       6.00       7.00 ";
  EXPECT_EQ(paper(), (Lines{kEmptyTitle, "", sevenColumns}));
  EXPECT_TRUE(startsWith(seven.row(1), kMainLine));

  for (const char* answer : {"N", "Esc", "y"}) {
    SCOPED_TRACE(answer);
    std::filesystem::remove(dir / "lpt1.prn");
    Scenario& s = start();
    for (int c = 0; c < 8; ++c) s.sheet().text(0, c) = "         " + std::to_string(c + 1);
    setRange(0, 0, 0, 7);
    s.keys({"/", "P", "G"});
    s.run();
    EXPECT_EQ(s.row(2), ("  PRINTED LINE IS LONGER THAN THE PAPER." + kBlankLine).substr(0, 80));
    EXPECT_EQ(s.row(3), ("Last column to fit on the page is G.  CONTINUE (Y/N)?" + kBlankLine).substr(0, 80));
    EXPECT_EQ(s.foreground(3, 1), 14);
    EXPECT_EQ(s.background(3, 1), 4);
    ASSERT_FALSE(s.platform.tones().empty());
    EXPECT_EQ(s.platform.tones().back(), (std::pair<int, int>{200, 2}));
    s.keys({"/", "P", "G", answer});
    s.run();
    if (std::string(answer) == "y") {
      // The columns that fit whole in the width, A to G.
      EXPECT_EQ(paper(), (Lines{kEmptyTitle, "", sevenColumns}));
      EXPECT_TRUE(startsWith(s.row(1), kMainLine));
    } else {
      EXPECT_FALSE(dir.exists("lpt1.prn"));
      EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));
      EXPECT_EQ(s.text(3, 1, 49), std::string(49, ' '));
    }
  }
}

TEST_F(PrintMenuTest, EscDuringGoStopsBetweenCellsAndLeavesTheMessage) {
  Scenario& s = start();
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) s.sheet().text(r, c) = "         " + std::to_string(3 * r + c + 1);
  setRange(0, 0, 1, 2);
  s.keys({"/", "P", "G"});
  s.platform.pushPolledKey(ordinaryKey('x'), 1);  // any other key is thrown away
  s.platform.pushPolledKey(keys::Esc, 2);
  s.run();
  EXPECT_EQ(paper(), (Lines{kEmptyTitle, "", "      1.00       2.00       3.00 ", "      4.00 <no line end>"}));
  EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));
  EXPECT_TRUE(startsWith(s.row(3), kInProgress));
  EXPECT_EQ(s.foreground(3, 3), 14);
  EXPECT_EQ(s.background(3, 3), 0);
}

// ---- Eject-page and Formulas ----

TEST_F(PrintMenuTest, EjectPageSendsAFormFeedAndStaysInTheMenu) {
  Scenario& s = start();
  s.keys({"/", "P", "E", "E"});
  s.run();
  EXPECT_EQ(dir.read("lpt1.prn"), "\f\r\n\f\r\n");
  EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));
}

TEST_F(PrintMenuTest, FormulasListsTheRangeColumnByColumn) {
  Scenario& s = start();
  Sheet& sheet = s.sheet();
  sheet.text(10, 0) = "         5";
  sheet.text(11, 0) = "        10";
  sheet.formula(11, 0) = "+A10*2";
  sheet.text(10, 1) = "     Steam";
  sheet.text(11, 1) = kBlankCellText;
  setRange(10, 0, 11, 1);
  s.program.printSettings.printTitle = "Formulas";
  s.program.printSettings.printSetup = "\\027\\";  // Go's codes only
  s.keys({"/", "P", "F"});
  s.run();
  EXPECT_EQ(paper(), (Lines{std::string(35, ' ') + "Formulas", "", "A10 :          5", "A11 : +A10*2",
                            "B10 :      Steam", "B11 :           "}));
  EXPECT_TRUE(startsWith(s.row(1), kMainLine));
  EXPECT_EQ(s.text(3, 1, 49), std::string(49, ' '));

  // Esc stops the listing between two lines and ends in the main menu.
  std::filesystem::remove(dir / "lpt1.prn");
  s.keys({"Esc", "/", "P", "F"});
  s.platform.pushPolledKey(keys::Esc, 1);
  s.run();
  EXPECT_EQ(paper(), (Lines{std::string(35, ' ') + "Formulas", "", "A10 :          5"}));
  EXPECT_TRUE(startsWith(s.row(1), kMainLine));
  EXPECT_EQ(s.text(3, 1, 49), std::string(49, ' '));
}

// Lines are not cut: the printer goes on in the next line at the width set.
TEST_F(PrintMenuTest, FormulaLinesWrapAtTheWidthSet) {
  Scenario& s = start();
  s.sheet().formula(0, 0) = "+@SUM(B0..B9)/@COUNT(B0..B9)";
  s.program.printSettings.printLineWidth = "20";
  s.keys({"/", "P", "F"});
  s.run();
  EXPECT_EQ(paper(), (Lines{std::string(20, ' '), std::string(19, ' '), "", "A0 : +@SUM(B0..B9)/@", "COUNT(B0..B9)"}));
}

// ---- A printer that cannot print ----

// PATH set for the life of one object.
class PathGuard {
 public:
  explicit PathGuard(const std::string& path) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    ::setenv("PATH", path.c_str(), 1);
  }
  ~PathGuard() { ::setenv("PATH", saved_.c_str(), 1); }

 private:
  std::string saved_;
};

TEST_F(PrintMenuTest, PrinterFailuresNameTheDestinationAndTheReason) {
  struct Case {
    std::string destination;  // empty: no printer at all
    const char* letter;
    std::string message;
  } cases[] = {
      {"", "G", "No printer: lp is not on the PATH and no --printer was given"},
      {(dir / "no" / "out.txt").string(), "G",
       "Printer " + (dir / "no" / "out.txt").string() + ": cannot open it: No such file or directory"},
      {"|exit 3", "E", "Printer |exit 3: the command ended with status 3"},
      {"|cat >/dev/null; echo 'out of paper' >&2; exit 1", "F",
       "Printer |cat >/dev/null; echo 'out of paper' >&2; exit 1: the command ended with status 1 (out of "
       "paper)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination + " " + c.letter);
    // The default destination is looked for on the PATH at the start.
    std::optional<PathGuard> noLp;
    if (c.destination.empty()) noLp.emplace((dir / "empty").string());
    Scenario& s = start(c.destination);
    s.keys({"/", "P", c.letter});
    s.run();
    // A message longer than the row ends in "...".
    const std::string shown = c.message.size() > 80 ? c.message.substr(0, 77) + "..." : c.message;
    EXPECT_EQ(s.row(2), ("  PRINTING FAILED." + kPressAnyKey + kBlankLine).substr(0, 80));
    EXPECT_EQ(s.row(3), (shown + kBlankLine).substr(0, 80));
    EXPECT_EQ(s.foreground(3, 1), 14);
    EXPECT_EQ(s.background(3, 1), 4);
    s.keys({"/", "P", c.letter, "Space"});
    s.run();
    EXPECT_TRUE(startsWith(s.row(1), kPrintMenuLine));
    EXPECT_EQ(s.text(3, 1, 49), std::string(49, ' '));
  }
}

// A printer that takes nothing: Esc stops it at once (not after the 30
// seconds the printer may take), the command is ended, and the failure
// waits for a key of its own, the Esc being spent.
TEST_F(PrintMenuTest, EscStopsAStalledPrinterAndTheFailureWaitsForAFreshKey) {
  Scenario& s = start("|sleep 1000");
  s.sheet().text(0, 0) = "     Steam";
  setRange(0, 0, 0, 0);
  s.keys({"/", "P", "G"});
  s.platform.pushPolledKey(keys::Esc, 5);  // after the piece, while the command does not end
  const auto started = std::chrono::steady_clock::now();
  s.run();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  EXPECT_EQ(s.row(2), ("  PRINTING FAILED." + kPressAnyKey + kBlankLine).substr(0, 80));
  EXPECT_EQ(s.row(3), ("Printer |sleep 1000: stopped by Esc; the command was ended" + kBlankLine).substr(0, 80));
  // The script ran out at the message: it waits.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);  // no command left running
}

// ---- PRN-File ----

TEST_F(PrintMenuTest, PrnFileWritesTheUsedExtentUnderTheNameTyped) {
  struct Case {
    const char* startName;  // currentFileName before
    const char* typed;      // appended to it
    const char* written;
  } cases[] = {
      {"", "plant", "PLANT.PRN"},
      {"", "plant.prn", "PLANT.PRN"},
      {"BOOK.TG1", "", "BOOK.TG1.PRN"},
      {"C:\\OUT", ".PRN", "OUT.PRN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Scenario& s = start();
    Sheet& sheet = s.sheet();
    sheet.text(0, 0) = "        12";
    sheet.text(0, 1) = "     Total";
    sheet.usedLastRow = 0;
    sheet.usedLastCol = 2;
    s.program.files.currentFileName = c.startName;
    s.keys({"/", "P", "P"});
    s.run();
    EXPECT_EQ(s.row(2), ("Enter FILENAME >" + std::string(c.startName) + kBlankLine).substr(0, 80));
    s.keys({"/", "P", "P"}).type(c.typed).keys({"Enter"});
    s.run();
    EXPECT_EQ(dir.read(c.written), "        12,\"     Total\",,\r\n\x1a\r\n");
    EXPECT_TRUE(startsWith(s.row(1), kMainLine));
    std::filesystem::remove(dir / c.written);
  }

  Scenario& esc = start();
  esc.keys({"/", "P", "P"}).type("X").keys({"Esc"});
  esc.run();
  EXPECT_TRUE(startsWith(esc.row(1), kMainLine));
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
}

// A print file is saved like a worksheet: a failed write keeps the old file
// and is reported with the disk messages, from the Print menu and from Save,
// and a key then shows the File menu, whose Esc leads to the main menu.
TEST_F(PrintMenuTest, FailedPrintFileWritesKeepTheOldFileAndEndInTheFileMenu) {
  struct Case {
    std::vector<std::string> keys;  // typed one by one
    FileOp op;
    int err;
    std::string message;
  } cases[] = {
      {{"/", "P", "P", "OLD"}, FileOp::Write, ENOSPC, " DISK  FULL "},
      {{"/", "P", "P", "OLD.PRN"}, FileOp::Rename, EACCES, " DISK  WRITE PROTECTED "},
      {{"/", "F", "S", "OLD.PRN"}, FileOp::Sync, EIO, " DISK  NOT READY "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys[1] + " " + c.keys[3]);
    // The failed write, then the keys after it. OLD.PRN is not the sheet's
    // own file: Replace is asked for first.
    auto failedWrite = [&](std::initializer_list<std::string_view> after) -> Scenario& {
      dir.write("OLD.PRN", "the old file");
      Scenario& s = start();
      s.sheet().text(0, 0) = "       new";
      withFaults().failOn(c.op, 1, c.err, true);
      for (const std::string& key : c.keys) s.type(key);
      s.keys({"Enter"}).type("R").keys(after);
      s.run();
      return s;
    };
    Scenario& s = failedWrite({});
    EXPECT_EQ(s.row(3), (c.message + kPressAnyKey + kBlankLine).substr(0, 80));
    EXPECT_EQ(dir.read("OLD.PRN"), "the old file");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"OLD.PRN"});
    EXPECT_TRUE(startsWith(failedWrite({"Space"}).row(1), kFileMenuLine));
    EXPECT_TRUE(startsWith(failedWrite({"Space", "Esc"}).row(1), kMainLine));
  }

  Scenario& noName = start();
  noName.keys({"/", "P", "P"}).type(".PRN").keys({"Enter"});
  noName.run();
  EXPECT_EQ(noName.row(3), ("Filename .PRN is not correct." + kPressAnyKey + kBlankLine).substr(0, 80));
}

}  // namespace
}  // namespace tg
