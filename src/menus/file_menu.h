// The File menu: Retrieve, Save, Path, Drive, Erase.
#pragma once

#include <string>

#include "files/file_state.h"
#include "input/menu_choice.h"
#include "platform/file_service.h"
#include "ui/ui.h"

namespace tg {

// ShowMenuAgain (the main menu) after Esc and Cancel, BackToSheet after a
// Retrieve or a Save; Path, Drive, Erase and disk errors show the File menu
// again inside.
MenuResult fileMenu(Ui& ui, FileState& files, FileService& service);
// Retrieves FILE from the command line after the banner, as Retrieve would.
void retrieveStartFile(Ui& ui, FileState& files, FileService& service, const std::string& name);

}  // namespace tg
