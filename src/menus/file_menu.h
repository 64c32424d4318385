// The File menu: Retrieve, Save, Path, Drive, Erase.
#pragma once

#include <string>

#include "files/file_state.h"
#include "input/menu_choice.h"
#include "platform/file_service.h"
#include "ui/ui.h"

namespace tg {

// ShowMenuAgain (the main menu) after Esc, Cancel and the Save of a print
// file, BackToSheet after a Retrieve or any other Save; Path, Drive, Erase
// and disk errors show the File menu again inside.
MenuResult fileMenu(Ui& ui, FileState& files, FileService& service);
// Retrieves FILE from the command line after the banner, as Retrieve would.
void retrieveStartFile(Ui& ui, FileState& files, FileService& service, const std::string& name);

}  // namespace tg
