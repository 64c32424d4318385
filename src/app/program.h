// The program object: every state record of the run and the platform they
// run on. It owns the sheet, the terminal UI's context, the formula engine
// with its display, the file names, the print settings and the printer, the
// help viewer's place, the graphs and the curve fit; the commands take the
// records they use. A test builds a fresh Program on the headless platform.
#pragma once

#include <memory>

#include "app/options.h"
#include "app/sheet_keeper.h"
#include "files/file_state.h"
#include "files/sheet_settings.h"
#include "fit/fit_state.h"
#include "formula/formula_engine.h"
#include "graph/graph_state.h"
#include "help/help_state.h"
#include "platform/file_service.h"
#include "platform/platform.h"
#include "platform/devices/printer.h"
#include "print/print_settings.h"
#include "screen/formula_screen.h"
#include "sheet/sheet.h"
#include "ui/ui.h"

namespace tg {

struct Program {
  explicit Program(Platform& platform, Options options = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;
  Options options;
  // The host's files as DOS names; tests put a fault-injecting one here.
  std::unique_ptr<FileService> fileService;

  Sheet sheet;
  FormulaState formula;
  FitState fit;
  GraphState graphs;
  FileState files;
  PrintSettings printSettings;
  // The records above whose settings a native file keeps with the sheet.
  SheetSettings settings{graphs, fit, printSettings, sheet.recalcOrder, sheet.steamFormulation};
  // Where --printer says, else the default (lp when it is on the PATH).
  Printer printer;
  HelpState help;
  Ui ui;
  FormulaScreen formulaScreen;
  FormulaEngine engine;
  // The undo history, the unsaved state and the recovery file.
  SheetKeeper keeper;
};

}  // namespace tg
