#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/batch_arguments.h"
#include "files/file_names.h"
#include "platform/graphics/report_picture.h"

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

// A file name that may be given once, into `name`.
bool readOnce(std::string_view value, std::string& name, const char* missing, const char* again, std::string& why) {
  if (value.empty()) why = missing;
  if (!name.empty()) why = again;
  if (!why.empty()) return false;
  name = std::string(value);
  return true;
}

// A report picture's name, given once, in a format the pictures know.
bool readPicture(std::string_view value, std::string& name, const char* notAPicture, const char* again,
                 std::string& why) {
  return readOnce(pictureFormatOf(value) ? value : std::string_view{}, name, notAPicture, again, why);
}

// The options that only the batch run takes; the first one given is named
// when --recalc is missing.
struct BatchReader {
  BatchOptions& b;
  std::string firstOption;

  // False with the reason in `why` when the option's value is refused.
  bool read(std::string_view name, std::string_view value, std::string& why) {
    if (firstOption.empty()) firstOption = std::string(name);
    if (name == "--set") {
      auto setting = readCellSetting(value, why);
      if (setting) b.settings.push_back(std::move(*setting));
      return setting.has_value();
    }
    if (name == "--order") {
      auto order = readRecalcOrder(value, why);
      if (order) b.order = *order;
      return order.has_value();
    }
    if (name == "--passes") {
      auto passes = readPassLimit(value, why);
      if (passes) b.passLimit = *passes;
      return passes.has_value();
    }
    // One sheet, one file: a second --save is refused rather than
    // silently winning over the first.
    if (name == "--save")
      return readOnce(value, b.saveName, "--save needs a file name",
                      "--save may be given once (it names the one file the sheet is saved to)", why);
    if (name == "--cases")
      return readOnce(value, b.casesFile, "--cases needs a FILE, or - for standard input",
                      "only one --cases FILE may be given", why);
    if (name == "--jobs") {
      auto jobs = readJobCount(value, why);
      if (jobs) b.jobs = *jobs;
      return jobs.has_value();
    }
    // As --save: a second picture of the same kind is refused rather than
    // leaving the first one unwritten.
    if (name == "--picture")
      return readPicture(value, b.pictureName, "--picture needs a file name ending in .png, .svg or .pdf",
                         "--picture may be given once (it names the one picture drawn)", why);
    if (name == "--fit-picture")
      return readPicture(value, b.fitPictureName, "--fit-picture needs a file name ending in .png, .svg or .pdf",
                         "--fit-picture may be given once (it names the one picture drawn)", why);
    if (name == "--print" && capitalised(value) == "SAVED") {
      b.outputs.push_back({BatchOutput::Kind::Print, {}, true});
      return true;
    }
    auto block = readCellRange(value, why);
    if (!block) {
      why = std::string(name) + ": " + why;
      return false;
    }
    if (name == "--result")
      b.results.push_back(*block);
    else
      b.outputs.push_back({name == "--csv" ? BatchOutput::Kind::Csv : BatchOutput::Kind::Print, *block});
    return true;
  }
};

constexpr std::string_view kBatchOptions[] = {"--set",     "--order",       "--passes", "--save",   "--print",
                                              "--csv",     "--picture",     "--fit-picture", "--cases",
                                              "--result", "--jobs"};

CommandLine failed(std::string error) {
  CommandLine result;
  result.action = CommandLine::Action::Error;
  result.error = std::move(error);
  return result;
}

// What a case table takes: --result, and none of the outputs of one run.
std::optional<std::string> caseTableMisuse(const BatchOptions& b) {
  if (b.casesFile.empty()) {
    if (!b.results.empty()) return "--result needs --cases FILE";
    if (b.jobs) return "--jobs needs --cases FILE";
    return std::nullopt;
  }
  if (b.results.empty()) return "--cases needs --result RANGE: the cells written for each case";
  const char* single = !b.saveName.empty()                              ? "--save"
                       : !b.outputs.empty()                              ? "--print and --csv"
                       : !b.pictureName.empty() || !b.fitPictureName.empty() ? "--picture and --fit-picture"
                                                                          : nullptr;
  if (single) return std::string(single) + " cannot go with --cases (each case writes its --result values)";
  return std::nullopt;
}

// Which options go with --recalc, and which do not.
CommandLine checkedBatch(CommandLine result, const BatchReader& batchOptions) {
  const bool batch = !result.batch.file.empty();
  if (!batch && !batchOptions.firstOption.empty()) return failed(batchOptions.firstOption + " needs --recalc FILE");
  if (!batch || result.action != CommandLine::Action::Run) return result;
  if (auto misuse = caseTableMisuse(result.batch)) return failed(*misuse);
  if (!result.options.file.empty()) return failed("--recalc names the worksheet; no other FILE may be given");
  if (!result.options.printer.empty())
    return failed("--printer has no use with --recalc (--print writes to standard output)");
  result.action = CommandLine::Action::Batch;
  return result;
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) {
  CommandLine result;
  BatchReader batchOptions{result.batch, {}};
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
    } else if (isOption(arg, "--recalc")) {
      auto file = values.read(arg, "--recalc");
      if (!file || file->empty()) return failed("--recalc needs the FILE to recalculate");
      if (!result.batch.file.empty()) return failed("only one --recalc FILE may be given");
      result.batch.file = std::string(*file);
    } else if (auto batchOption = std::find_if(std::begin(kBatchOptions), std::end(kBatchOptions),
                                               [&](std::string_view name) { return isOption(arg, name); });
               batchOption != std::end(kBatchOptions)) {
      auto value = values.read(arg, *batchOption);
      if (!value) return failed(std::string(*batchOption) + " needs a value");
      std::string why;
      if (!batchOptions.read(*batchOption, *value, why)) return failed(why);
    } else if (isOption(arg, "--steam")) {
      auto value = values.read(arg, "--steam");
      const auto steam = value ? formulationNamed(*value) : std::nullopt;
      if (!steam) return failed("--steam takes 1969 or if97" + (value ? ", not '" + std::string(*value) + "'" : std::string()));
      result.options.steam = result.batch.steam = steam;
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
  return checkedBatch(std::move(result), batchOptions);
}

std::string usageLine() {
  return "Usage: thermogrid [--printer DEST] [--drive L=DIR]... [--quiet] [--steam 1969|if97] [FILE]";
}

std::string batchUsageLine() {
  return "       thermogrid --recalc FILE [--set CELL=TEXT]... [--order columns|rows|natural] [--passes N]\n"
         "                  [--steam 1969|if97] [--save OUT] [--print RANGE] [--csv RANGE]\n"
         "                  [--picture OUT] [--fit-picture OUT]\n"
         "       thermogrid --recalc FILE --cases FILE --result RANGE... [--jobs N] [--set CELL=TEXT]...";
}

std::string versionText() { return "THERMOGRID 1.1"; }

std::string helpText() {
  return usageLine() + "\n" + batchUsageLine() +
         "\n"
         "THERMOGRID 1.1: a keyboard-driven spreadsheet for steam power-plant engineers,\n"
         "with steam-property and turbine-performance functions. It needs a colour\n"
         "terminal of at least 80 x 24, except with --recalc.\n"
         "\n"
         "  --printer DEST  send printer output to the file DEST (appended), or to a\n"
         "                  command's standard input with DEST = |COMMAND\n"
         "                  (default: |lp when lp is on the PATH), for example\n"
         "                  --printer out.txt or --printer '|lp -d plant'\n"
         "  --drive L=DIR   let drive letter L: stand for the directory DIR (may be\n"
         "                  repeated; C: is the starting directory unless given)\n"
         "  --quiet         no beeps\n"
         "  --steam F       the steam formulation of the sheet: 1969 (the 1969 equation,\n"
         "                  every sheet's unless switched) or if97 (IAPWS-IF97); also\n"
         "                  with --recalc\n"
         "  --help          show this text and exit\n"
         "  --version       show the version and exit\n"
         "  FILE            a worksheet to retrieve after the start banner\n"
         "\n"
         "Batch run, without a terminal (--drive applies too):\n"
         "  --recalc FILE   retrieve FILE (.TG1, .WKS, .WK1, .WK2, .PRN, .CSV), with the\n"
         "                  settings saved with it, and recalculate it as F9 does until\n"
         "                  the values settle\n"
         "  --set CELL=TEXT before that, type TEXT into CELL as on the sheet: a number,\n"
         "                  a label, or a formula when it starts with +, - or .; a\n"
         "                  text that reads whole as a number (1e-05, -2.4E3) is one\n"
         "                  (may be repeated; applied in the order given)\n"
         "  --order ORDER   sweep by columns, by rows, or in natural order (each formula\n"
         "                  after the formulas it reads); the sheet's own order unless\n"
         "                  given (by columns for a sheet that saved none)\n"
         "  --passes N      at most N sweeps while values still change or an @ITER asks\n"
         "                  for more (default 100, at most 1000000)\n"
         "  --save OUT      save the sheet as OUT, in the format of its extension\n"
         "                  (.TG1 is added to a native name without it; given once)\n"
         "  --print RANGE   write RANGE to standard output as Print, Go lays it out\n"
         "                  (--print SAVED: the print range saved with the sheet)\n"
         "  --csv RANGE     write the values of RANGE to standard output as CSV\n"
         "                  (--print and --csv may be repeated; RANGE is A0 or A0..C5)\n"
         "  --picture OUT   draw the sheet's graphs as Graph, View does, as a report\n"
         "                  picture: OUT ending in .png, .svg or .pdf; given once\n"
         "  --fit-picture OUT  the same for the curve fit's graph (Data, Graph)\n"
         "  --cases FILE    a case table (- reads standard input): its first line names\n"
         "                  input cells (B0,B3), each further line is one case of their\n"
         "                  values, typed as --set types them into a fresh copy of the\n"
         "                  sheet, which is recalculated; each case writes one CSV line,\n"
         "                  its inputs then the --result values, in the order of the cases\n"
         "  --result RANGE  with --cases: the cells written for each case (may be\n"
         "                  repeated)\n"
         "  --jobs N        with --cases: N threads (default: every core)\n"
         "Exit status: 0 when every formula evaluated, 1 when a formula failed or values\n"
         "still changed after N sweeps (one line per cell on standard error; in a case\n"
         "table, in any case), FILE's settings could not all be read, or a picture\n"
         "could not be drawn (the reason View gives), 2 for bad usage or a case file\n"
         "that is not a case table, 3 when a file could not be read or written, 4 when\n"
         "the run stopped on a failure nothing foresaw.\n";
}

}  // namespace tg
