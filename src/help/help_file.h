// HELP.DOC as the viewer reads it: found along the search directories,
// read line by line with CR LF, LF or CR line ends.
#pragma once

#include <fstream>
#include <string>

#include "help/help_state.h"

namespace tg {

// Opens HELP.DOC from the first search directory that has it into
// help.file; Failure 53 (file not found) when none has.
void openHelpFile(HelpState& help);
bool helpFileAtEnd(HelpState& help);
// The next line without its line end; of a line too long for the page only
// the rows the page can still show.
std::string readHelpLine(HelpState& help);

}  // namespace tg
