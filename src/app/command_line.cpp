#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace tg {

namespace {

// An option's value, from "--name=value" or from the next argument.
struct ValueReader {
  std::span<const std::string_view> args;
  std::size_t& index;

  std::optional<std::string_view> read(std::string_view arg, std::string_view name) {
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=')
      return arg.substr(name.size() + 1);
    if (arg != name || index + 1 >= args.size()) return std::nullopt;
    return args[++index];
  }
};

bool isOption(std::string_view arg, std::string_view name) {
  return arg.substr(0, name.size()) == name && (arg.size() == name.size() || arg[name.size()] == '=');
}

// "L=DIR" with a letter A..Z in either case and a directory that is not empty.
std::optional<std::pair<char, std::string>> parseDrive(std::string_view value) {
  if (value.size() < 3 || value[1] != '=' || !std::isalpha(static_cast<unsigned char>(value[0])))
    return std::nullopt;
  return std::pair{static_cast<char>(std::toupper(static_cast<unsigned char>(value[0]))),
                   std::string(value.substr(2))};
}

void setDrive(Options& options, std::pair<char, std::string> drive) {
  auto same = [&](const auto& entry) { return entry.first == drive.first; };
  auto it = std::find_if(options.drives.begin(), options.drives.end(), same);
  if (it != options.drives.end()) {
    it->second = std::move(drive.second);  // the last mapping of a letter wins
  } else {
    options.drives.push_back(std::move(drive));
  }
}

CommandLine failed(std::string error) {
  CommandLine result;
  result.action = CommandLine::Action::Error;
  result.error = std::move(error);
  return result;
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) {
  CommandLine result;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    ValueReader values{args, i};
    if (arg.empty()) return failed("an empty argument is not a FILE");
    if (optionsEnded || arg[0] != '-') {
      if (!result.options.file.empty()) return failed("only one FILE may be given");
      result.options.file = std::string(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      result.action = CommandLine::Action::Help;
    } else if (arg == "--version") {
      if (result.action != CommandLine::Action::Help) result.action = CommandLine::Action::Version;
    } else if (arg == "--quiet") {
      result.options.quiet = true;
    } else if (isOption(arg, "--printer")) {
      auto dest = values.read(arg, "--printer");
      if (!dest || dest->empty()) return failed("--printer needs a destination");
      result.options.printer = std::string(*dest);
    } else if (isOption(arg, "--drive")) {
      auto value = values.read(arg, "--drive");
      if (!value) return failed("--drive needs L=DIR");
      auto drive = parseDrive(*value);
      if (!drive) return failed("--drive needs L=DIR, not '" + std::string(*value) + "'");
      setDrive(result.options, std::move(*drive));
    } else {
      return failed("unknown option '" + std::string(arg) + "'");
    }
  }
  return result;
}

std::string usageLine() { return "Usage: thermogrid [--printer DEST] [--drive L=DIR]... [--quiet] [FILE]"; }

std::string versionText() { return "THERMOGRID 1.1"; }

std::string helpText() {
  return usageLine() +
         "\n"
         "THERMOGRID 1.1: a keyboard-driven spreadsheet for steam power-plant engineers,\n"
         "with steam-property and turbine-performance functions. It needs a colour\n"
         "terminal of at least 80 x 25.\n"
         "\n"
         "  --printer DEST  send printer output to the file DEST (appended), or to a\n"
         "                  command's standard input with DEST = |COMMAND\n"
         "                  (default: |lp when lp is on the PATH), for example\n"
         "                  --printer out.txt or --printer '|lp -d plant'\n"
         "  --drive L=DIR   let drive letter L: stand for the directory DIR (may be\n"
         "                  repeated; C: is the starting directory unless given)\n"
         "  --quiet         no beeps\n"
         "  --help          show this text and exit\n"
         "  --version       show the version and exit\n"
         "  FILE            a worksheet to retrieve after the start banner\n";
}

}  // namespace tg
