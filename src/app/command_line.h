// The command line: thermogrid [--printer DEST] [--drive L=DIR]... [--quiet]
// [FILE], --help and --version, and the batch run thermogrid --recalc FILE
// with its options. Parsing is pure; main() acts on the result.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/options.h"

namespace tg {

struct CommandLine {
  enum class Action { Run, Batch, Help, Version, Error };
  Action action = Action::Run;
  Options options;     // --drive serves the batch run too
  BatchOptions batch;  // Action::Batch
  std::string error;  // Action::Error: what was wrong, for the usage message
};

// `args` are the arguments after the program name.
CommandLine parseCommandLine(std::span<const std::string_view> args);

std::string usageLine();       // "Usage: thermogrid ..."
std::string batchUsageLine();  // "       thermogrid --recalc FILE ...", below it
std::string helpText();   // --help: the usage line, a description, the options
std::string versionText();

}  // namespace tg
