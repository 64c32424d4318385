// Every colour the terminal UI sets, named by what it is for: foreground
// 0..15 (16..31 the same blinking), background 0..7. The cells of the
// sheet take their own colours from their attributes (screen/draw.cpp).
#pragma once

#include "platform/console.h"

namespace tg::colours {

// ---- The sheet's page ----
// Grey on black: menus, prompts' rows, the indicator and date, rows blanked.
inline constexpr ColourPair kPlain{7, 0};
// Black, under every cell whatever its colour.
inline constexpr int kSheetBackground = 0;
// White: the column letters, row numbers and key-help lines, on the
// background ScreenState keeps.
inline constexpr int kHeaderText = 15;
// Blue on white: the cursor's column letter and row number.
inline constexpr ColourPair kCursorHeaders{1, 15};
// Black on cyan: the cursor cell's highlight.
inline constexpr ColourPair kCursorCell{0, 3};
// Cyan on black: row 3 as a redraw of the cells leaves it.
inline constexpr ColourPair kRedrawnRow3{3, 0};
// Blinking yellow on red: " WAIT ".
inline constexpr ColourPair kBusy{30, 4};
// Light green: the line editor's prompt and text (rows 1 to 3).
inline constexpr int kEditorText = 10;

// ---- Messages on the sheet's page ----
// Yellow on red: a refusal, failure or question that waits for its key.
inline constexpr ColourPair kMessage{14, 4};
// Blinking yellow on red: a formula error's reason on row 1.
inline constexpr ColourPair kFormulaErrorFlash{30, 4};
// Yellow on black: Worksheet Clear's question on rows 1 and 2.
inline constexpr ColourPair kClearQuestion{14, 0};
// Yellow on blue: F9's "A12 : +A10*2" on row 3.
inline constexpr ColourPair kProgress{14, 1};
// Yellow on blue: what Ctrl-Z and Ctrl-Y did, on row 3.
inline constexpr ColourPair kStepTaken{14, 1};
// Yellow on blue: the general handler's " Unknown error no. ...".
inline constexpr ColourPair kUnknownError{14, 1};
// Yellow, and red, on black: " PRINTING IN PROGRESS ..." of Print Go and
// of Print Formulas.
inline constexpr ColourPair kPrintingRange{14, 0};
inline constexpr ColourPair kPrintingFormulas{4, 0};

// ---- Pages of their own ----
// Light green on green: the list of files of Retrieve and Erase.
inline constexpr ColourPair kFileListing{10, 2};
// White on blue: the start banner's frame, name and version; grey on blue
// its "-- INITIALIZATION --"; blinking grey its " Press any key ...".
inline constexpr ColourPair kBanner{15, 1};
inline constexpr ColourPair kBannerNote{7, 1};
inline constexpr int kBannerKeyNote = 23;
// White on blue: the help viewer's text; grey on blue its key line.
inline constexpr ColourPair kHelpText{15, 1};
inline constexpr ColourPair kHelpKeyLine{7, 1};
// Yellow on blue: the section number or word being typed below the help's
// page, and the word found.
inline constexpr ColourPair kHelpTyped{14, 1};

}  // namespace tg::colours
