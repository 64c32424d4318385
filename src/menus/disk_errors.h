// The one-line report of a failed disk operation in the File menu, chosen
// by FileErrorCode (platform/file_service.h turns errno into the code).
#pragma once

#include <string>

#include "files/file_state.h"
#include "platform/failure.h"
#include "ui/ui.h"

namespace tg {

inline const std::string kPressAnyKey = "    Press any key to continue ...";

// The message of `code`, built from the file-name state.
std::string diskErrorMessage(int code, const FileState& files);
// Row 3 in yellow on red: the message and kPressAnyKey; waits for a key,
// then redraws the screen. The caller shows the File menu again.
void reportDiskError(Ui& ui, const FileState& files, const Failure& failure);

// The message for `failure`: a library that could not be loaded names
// itself, as the disk is not at fault; the others by their numbers.
std::string failureMessage(const Failure& failure, const FileState& files);

}  // namespace tg
