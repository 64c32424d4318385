// The Print menu's commands. Go and Formulas build the whole printout first
// (print/), then send it piece by piece with an Esc poll between pieces.
#include "menus/print_menu.h"

#include <cstdint>
#include <optional>
#include <string>

#include "files/file_names.h"
#include "input/key_reader.h"
#include "input/line_editor.h"
#include "input/menu_choice.h"
#include "input/range_prompts.h"
#include "menus/disk_errors.h"
#include "menus/file_menu.h"
#include "menus/save_road.h"
#include "platform/failure.h"
#include "print/formula_listing.h"
#include "print/range_printout.h"
#include "print/send_printout.h"
#include "screen/draw.h"
#include "ui/colours.h"

namespace tg {

namespace {

constexpr const char* kInProgress = "  PRINTING IN PROGRESS ...  Press (Esc) to Stop ";
constexpr int kMessageRow = 3;
// A refused setting is named on the row below the editor's two rows, so it
// stays in sight while the prompt asks again.
constexpr int kRefusalRow = 4;

// What the print commands work on.
struct PrintCommand {
  Ui& ui;
  SheetSettings& sheetSettings;  // for the print file's write, and the File menu after a failed one
  PrintSettings& settings;
  Printer& printer;
  FileState& files;
  FileService& service;
};

// A message of any length and bytes as one row of the screen: control
// characters and bytes outside ASCII (a command's UTF-8 error output) shown
// as "?", a text too long cut with "...".
std::string screenLine(std::string text) {
  for (char& ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    if (code < 32 || code > 126) ch = '?';
  }
  if (text.size() > static_cast<std::size_t>(kScreenCols)) text = text.substr(0, kScreenCols - 3) + "...";
  return text;
}

// ---- The settings' prompts ----

struct SettingPrompt {
  const char* prompt;
  // Nothing when the answer is taken, else the message that refuses it.
  std::optional<std::string> (*check)(const std::string& answer);
  void (*refusalTone)(Ui& ui);
};

std::optional<std::string> titleAnswerProblem(const std::string& title) {
  if (auto problem = titleProblem(title)) return *problem + "  Enter again";
  return std::nullopt;
}

std::optional<std::string> setupAnswerProblem(const std::string& setup) {
  if (auto problem = setupProblem(setup)) return *problem + "  Enter again";
  return std::nullopt;
}

std::optional<std::string> widthAnswerProblem(const std::string& width) {
  if (auto problem = lineWidthProblem(width)) return *problem + "  Enter again";
  return std::nullopt;
}

void titleTone(Ui& ui) { ui.platform.tone(300, 3); }
void errorTone(Ui& ui) { ui.errorTone(); }

constexpr SettingPrompt kTitlePrompt{"Title >", titleAnswerProblem, titleTone};
constexpr SettingPrompt kSetupPrompt{"Setup string(s) \\xxx\\  > ", setupAnswerProblem, errorTone};
constexpr SettingPrompt kWidthPrompt{"Number of characters per line > ", widthAnswerProblem, errorTone};

// Asks until the answer passes its check; a refused answer is the starting
// text of the next try. Esc keeps the setting as it was.
MenuResult askSetting(Ui& ui, const SettingPrompt& p, std::string& setting) {
  std::string text = setting;
  bool refused = false;
  for (;;) {
    EditResult edit = editLine(ui, p.prompt, text, {"", 0});
    if (edit.escaped()) break;
    const auto problem = p.check(edit.text);
    if (!problem) {
      setting = std::move(edit.text);
      break;
    }
    ui.console.setColour(colours::kMessage);
    ui.console.writeAt(kRefusalRow, 1, (*problem + kBlankLine).substr(0, kScreenCols));
    p.refusalTone(ui);
    text = std::move(edit.text);
    refused = true;
  }
  // The message covered the column letters.
  if (refused) redrawWindow(ui);
  return MenuResult::ShowMenuAgain;
}

MenuResult chooseRange(PrintCommand& c) {
  std::string label = "Cells to print ";
  const RangeAnswer answer = promptRangeFrom(c.ui, label);
  if (answer.cancelled) return MenuResult::ShowMenuAgain;
  if (!answer.rangeOnSheet()) {
    Console& con = c.ui.console;
    con.setColour(colours::kMessage);
    con.writeAt(kMessageRow, 1, " Not a range on the sheet: print range kept ");
    c.ui.errorTone();
    return MenuResult::ShowMenuAgain;
  }
  PrintSettings& s = c.settings;
  const CellBlock b = answer.block();
  s.printFirstRow = static_cast<std::int16_t>(b.firstRow);
  s.printFirstCol = static_cast<std::int16_t>(b.firstCol);
  s.printLastRow = static_cast<std::int16_t>(b.lastRow);
  s.printLastCol = static_cast<std::int16_t>(b.lastCol);
  return MenuResult::ShowMenuAgain;
}

// ---- Printing ----

// Rows 1..3 blank, the error tone, then two lines in yellow on red on rows
// 2 and 3 until a key is read with the clock standing still, so that the
// key reader's indicator and date never cover them; row 2 is blank again
// afterwards, row 3 the caller's.
KeyEvent showTwoLines(Ui& ui, const std::string& row2, const std::string& row3) {
  Console& con = ui.console;
  con.setCursorVisible(false);
  for (int row = 1; row <= kMessageRow; ++row) blankRow(con, row);
  ui.errorTone();
  con.setColour(colours::kMessage);
  con.writeAt(2, 1, row2);
  con.writeAt(kMessageRow, 1, row3);
  const KeyEvent key = waitForKey(ui);
  blankRow(con, 2);
  return key;
}

// The paper-width question.
bool continueTooWide(Ui& ui, const PaperFit& fit) {
  const KeyEvent key = showTwoLines(ui, "  PRINTED LINE IS LONGER THAN THE PAPER.",
                                    std::string("Last column to fit on the page is ") + fit.namedColumn +
                                        ".  CONTINUE (Y/N)?");
  const bool yes = key == ordinaryKey('Y') || key == ordinaryKey('y');
  if (!yes) blankRow(ui.console, kMessageRow);
  return yes;
}

void showInProgress(Console& con, ColourPair colour) {
  blankRow(con, kMessageRow);
  con.setColour(colour);
  con.writeAt(kMessageRow, 1, kInProgress);
}

// Sends the printout, polling the keyboard before each piece; false when
// Esc stopped it.
bool sendPrintout(PrintCommand& c, const Printout& out) {
  return sendPrintout(c.printer, out, [&] { return c.ui.escPressed(); });
}

MenuResult go(PrintCommand& c) {
  const PaperFit fit = checkPaperWidth(c.settings);
  int columns = fit.rangeColumns;
  if (fit.tooWide) {
    if (!continueTooWide(c.ui, fit)) return MenuResult::ShowMenuAgain;
    columns = fit.fittingColumns;
  }
  c.printer.setLineWidth(printerLineWidth(c.settings));
  const Printout out = rangePrintout(c.ui.sheet, c.settings, columns);
  showInProgress(c.ui.console, colours::kPrintingRange);
  // After Esc the message stays on row 3.
  if (!sendPrintout(c, out)) return MenuResult::ShowMenuAgain;
  blankRow(c.ui.console, kMessageRow);
  return MenuResult::ShowMenuAbove;
}

// The listing wraps at the width set, as Go's lines do.
MenuResult listFormulas(PrintCommand& c) {
  c.printer.setLineWidth(printerLineWidth(c.settings));
  const Printout out = formulaPrintout(c.ui.sheet, c.settings);
  showInProgress(c.ui.console, colours::kPrintingFormulas);
  sendPrintout(c, out);
  blankRow(c.ui.console, kMessageRow);
  return MenuResult::ShowMenuAbove;
}

MenuResult ejectPage(PrintCommand& c) {
  PrinterJob job(c.printer, [&] { return c.ui.escPressed(); });
  job.send(ejectPageBytes());
  job.finish();
  return MenuResult::ShowMenuAgain;
}

// No printer, or one that failed: the destination and the reason on row 3
// until a key is pressed. Whatever had been sent stays sent.
void reportPrinterFailure(Ui& ui, const PrinterFailure& failure) {
  showTwoLines(ui, "  PRINTING FAILED." + kPressAnyKey, screenLine(failure.what()));
  blankRow(ui.console, kMessageRow);
}

// ---- PRN-File ----

bool endsInPrn(const std::string& name) {
  if (name.size() < 4) return false;
  const std::string last = name.substr(name.size() - 4);
  return last == ".PRN" || last == ".prn";
}

MenuResult writePrnFile(PrintCommand& c) {
  Console& con = c.ui.console;
  blankRow(con, 1);
  blankRow(con, 2);
  EditResult edit = editLine(c.ui, "Enter FILENAME >", c.files.currentFileName, {"", 32});
  if (edit.escaped()) return MenuResult::ShowMenuAbove;
  std::string name = std::move(edit.text);
  if (!endsInPrn(name)) name += ".PRN";
  // Every failure gets the disk messages, with or without ".PRN" typed, and
  // ends in the File menu, where the disk errors of a save are handled: its
  // Esc leads to the main menu, as after a write that succeeds.
  try {
    const std::string ownName = c.files.currentFileName;
    if (!saveSheet(c.ui, c.files, c.service, c.sheetSettings, {name, FileFormat::PrintFile, false}, ownName))
      return MenuResult::ShowMenuAbove;
  } catch (const Failure& failure) {
    reportDiskError(c.ui, c.files, failure);
    if (fileMenu(c.ui, c.files, c.service, c.sheetSettings) == MenuResult::BackToSheet) return MenuResult::BackToSheet;
  }
  return MenuResult::ShowMenuAbove;
}

// A printer that fails is told, then the Print menu is shown again.
MenuResult withPrinterFailures(PrintCommand& c, const MenuItem<PrintCommand>& item) {
  try {
    return item.command(c);
  } catch (const PrinterFailure& failure) {
    reportPrinterFailure(c.ui, failure);
    return MenuResult::ShowMenuAgain;
  }
}

constexpr MenuItem<PrintCommand> kPrintItems[] = {
    {'R', "Range", chooseRange},
    {'T', "Title", [](PrintCommand& c) { return askSetting(c.ui, kTitlePrompt, c.settings.printTitle); }},
    {'S', "Setup", [](PrintCommand& c) { return askSetting(c.ui, kSetupPrompt, c.settings.printSetup); }},
    {'W', "Width", [](PrintCommand& c) { return askSetting(c.ui, kWidthPrompt, c.settings.printLineWidth); }},
    {'E', "Eject-page", ejectPage},
    {'G', "Go", go},
    {'P', "PRN-File", writePrnFile},
    {'F', "Formulas", listFormulas},
};
constexpr Menu<PrintCommand> kPrintMenu{.items = kPrintItems, .runItem = withPrinterFailures};

}  // namespace

MenuResult printMenu(Ui& ui, SheetSettings& settings, Printer& printer, FileState& files, FileService& service) {
  PrintCommand c{ui, settings, settings.print, printer, files, service};
  return runMenu(ui, kPrintMenu, c);
}

}  // namespace tg
