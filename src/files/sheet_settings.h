// What a sheet needs besides its cells, kept in the records of their owners:
// the graph definitions, the curve fit, the print settings, the
// recalculation order and the steam formulation. The native file writes them as its settings section
// after the end line (native_file.h), and only those that differ from a new
// sheet's, so a sheet without any is written as before and a reader that
// stops at the end line never sees them. Each setting is one entry of the
// table in sheet_settings.cpp: its key, its value as text, how the text is
// read back and what a new sheet has. When cells move (Move, Translate, rows
// and columns), the ranges the settings name follow them as the references
// of formulas do.
//
// The section, lines ended by CR LF:
//   SETTINGS
//   KEY=value            one line for each setting that differs
//   END SETTINGS
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engineering/steam_formulation.h"
#include "fit/fit_state.h"
#include "formula/reference_rewriting.h"
#include "graph/graph_state.h"
#include "print/print_settings.h"

namespace tg {

struct SheetSettings {
  GraphState& graphs;
  FitState& fit;
  PrintSettings& print;
  std::int16_t& recalcOrder;  // the sheet's (sheet.h)
  SteamFormulation& steam;    // the sheet's
};

// What a read found after the end line.
struct SettingsRead {
  bool found = false;                // a settings section: every setting was taken from it
  std::vector<std::string> notRead;  // what could not be read, by key, in the order of the file
  bool cutShort = false;             // the section ends before its END SETTINGS line

  bool complete() const { return notRead.empty() && !cutShort; }
};

// The section, or nothing when every setting is as on a new sheet.
std::string formatSettingsSection(const SheetSettings& settings);

// From the bytes after the end line. Nothing there but blanks, line ends or
// Ctrl-Z: no section, and the settings stay as they are. A section sets
// every setting: from its line when that reads, else as on a new sheet.
// Lines after the end line that are no settings section change nothing and
// are named.
SettingsRead parseSettingsSection(std::string_view bytes, SheetSettings& settings);

// Every setting back as `section` (which formatSettingsSection gave) holds
// it, and as on a new sheet where it holds none; an empty text sets them
// all as on a new sheet. The undo history keeps the settings so.
void restoreSettingsSection(std::string_view section, SheetSettings& settings);

// "GRAPH B, FIT X; the section is cut short": what a read could not take.
std::string notReadText(const SettingsRead& read);

// The graph, print and fit ranges and the coefficient cells, moved as a
// formula's references are.
void followMovedCells(SheetSettings& settings, const ReferenceMap& moves);

}  // namespace tg
