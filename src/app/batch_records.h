// What one batch run works on: the sheet as FILE held it, with the
// settings saved with it, and the formula engine over them. The single run
// (batch_run.h) has one; a case table (case_run.h) gives each worker thread
// records of its own, set to the loaded ones before each case, so that no
// case sees another's cells and no thread writes what another reads.
#pragma once

#include "app/batch_display.h"
#include "files/sheet_settings.h"
#include "fit/fit_state.h"
#include "formula/formula_engine.h"
#include "formula/formula_state.h"
#include "graph/graph_state.h"
#include "print/print_settings.h"
#include "sheet/sheet.h"
#include "sheet/sheet_view.h"

namespace tg {

struct BatchRecords {
  Sheet sheet;
  SheetView view;  // as the file held it, and saved so again
  FormulaState formula;
  // As a fresh start has them, unless FILE keeps them: @CURVE works from
  // the fit saved with the sheet, --print SAVED prints its print range.
  FitState fit;
  GraphState graphs;
  PrintSettings print;
  SheetSettings settings{graphs, fit, print, sheet.recalcOrder, sheet.steamFormulation};
  BatchDisplay display{sheet};
  FormulaEngine engine{sheet, formula, fit, display};

  BatchRecords() = default;
  // The settings and the engine refer to the records' own members.
  BatchRecords(const BatchRecords&) = delete;
  BatchRecords& operator=(const BatchRecords&) = delete;

  // What the engine works on as `loaded` holds it (the sheet, the formula
  // state, the fit), and nothing reported yet: a case starts from here.
  // Assigned, not built anew, so a worker reuses its memory case after case.
  void startFrom(const BatchRecords& loaded) {
    sheet = loaded.sheet;
    formula = loaded.formula;
    formula.sweepReads = nullptr;  // a sweep's own, never carried over
    fit = loaded.fit;
    display.forget();
  }
};

}  // namespace tg
