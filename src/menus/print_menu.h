// The Print menu and its commands: the settings' prompts (Range, Title,
// Setup, Width), Eject-page, Go, PRN-File and Formulas. What a printout
// holds and how the settings are checked is print/'s job, the device is
// platform/printer.h, the print file's bytes files/print_file.h; this file
// asks, shows progress and failures, and polls the keyboard for Esc.
#pragma once

#include "files/file_state.h"
#include "files/sheet_settings.h"
#include "input/menu_choice.h"
#include "platform/file_service.h"
#include "platform/devices/printer.h"
#include "print/print_settings.h"
#include "ui/ui.h"

namespace tg {

// ShowMenuAgain (the main menu) after Esc, and after Go, PRN-File and
// Formulas. The other commands and a printer failure show the Print menu
// again; a failed print-file write is told as a disk error and opens the
// File menu (BackToSheet when a command there ends at the sheet). The print
// settings are those of the sheet's settings.
MenuResult printMenu(Ui& ui, SheetSettings& settings, Printer& printer, FileState& files, FileService& service);

}  // namespace tg
