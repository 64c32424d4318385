#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tg {
namespace {

using Action = CommandLine::Action;
using Drives = std::vector<std::pair<char, std::string>>;

CommandLine parse(std::vector<std::string_view> args) { return parseCommandLine(args); }

TEST(CommandLine, OptionsAreRead) {
  struct Case {
    std::vector<std::string_view> args;
    Action action;
    bool quiet;
    std::string printer;
    Drives drives;
    std::string file;
  };
  const std::vector<Case> cases = {
      {{}, Action::Run, false, "", {}, ""},
      {{"--quiet"}, Action::Run, true, "", {}, ""},
      {{"--printer", "out.txt"}, Action::Run, false, "out.txt", {}, ""},
      {{"--printer=|lp -d plotter"}, Action::Run, false, "|lp -d plotter", {}, ""},
      {{"--drive", "d=/tmp/d"}, Action::Run, false, "", {{'D', "/tmp/d"}}, ""},
      {{"--drive=A=/a", "--drive", "B=/b"}, Action::Run, false, "", {{'A', "/a"}, {'B', "/b"}}, ""},
      // a letter given again takes the later directory
      {{"--drive", "E=/x", "--drive=e=/y"}, Action::Run, false, "", {{'E', "/y"}}, ""},
      {{"PLANT.TG1"}, Action::Run, false, "", {}, "PLANT.TG1"},
      {{"--quiet", "plant.tg1", "--printer", "p"}, Action::Run, true, "p", {}, "plant.tg1"},
      {{"--", "--odd-name"}, Action::Run, false, "", {}, "--odd-name"},
      {{"--help"}, Action::Help, false, "", {}, ""},
      {{"-h"}, Action::Help, false, "", {}, ""},
      {{"--version"}, Action::Version, false, "", {}, ""},
      {{"--version", "--help"}, Action::Help, false, "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    CommandLine got = parse(c.args);
    EXPECT_EQ(got.action, c.action) << got.error;
    EXPECT_EQ(got.options.quiet, c.quiet);
    EXPECT_EQ(got.options.printer, c.printer);
    EXPECT_EQ(got.options.drives, c.drives);
    EXPECT_EQ(got.options.file, c.file);
  }
}

TEST(CommandLine, MistakesAreRefusedWithAReason) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"--bogus"},
      {"-x"},
      {"-"},
      {"--quiet=yes"},
      {"--printerx"},
      {"--printer"},
      {"--printer="},
      {"--drive"},
      {"--drive", "CD"},
      {"--drive", "1=/x"},
      {"--drive", "C="},
      {"--drive=C"},
      {"one.tg1", "two.tg1"},
      {""},
      {"--help", "--bogus"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    CommandLine got = parse(args);
    EXPECT_EQ(got.action, Action::Error);
    EXPECT_FALSE(got.error.empty());
  }
}

TEST(CommandLine, BatchOptionsAreRead) {
  CommandLine got = parse({"--recalc", "plant.tg1"});
  ASSERT_EQ(got.action, Action::Batch) << got.error;
  EXPECT_EQ(got.batch.file, "plant.tg1");
  EXPECT_TRUE(got.batch.settings.empty());
  EXPECT_EQ(got.batch.order, std::nullopt) << "the sheet's own order";
  EXPECT_EQ(got.batch.passLimit, 100);
  EXPECT_EQ(got.batch.saveName, "");
  EXPECT_TRUE(got.batch.outputs.empty());

  got = parse({"--set", "b2=1800", "--recalc=P.TG1", "--set=C3=+B2*2", "--set", "A0=", "--set", "Y75=x=y",
               "--set", "D1=\xC2\xB0" "F", "--order", "rows", "--passes=7", "--save", "OUT.WK1", "--drive", "d=/x",
               "--quiet"});
  ASSERT_EQ(got.action, Action::Batch) << got.error;
  EXPECT_EQ(got.batch.file, "P.TG1");
  const struct {
    const char* cell;
    int row, col;
    const char* text;
  } settings[] = {
      {"B2", 2, 1, "1800"}, {"C3", 3, 2, "+B2*2"}, {"A0", 0, 0, ""}, {"Y75", 75, 24, "x=y"}, {"D1", 1, 3, "\xF8" "F"},
  };
  ASSERT_EQ(got.batch.settings.size(), std::size(settings));
  for (std::size_t i = 0; i < std::size(settings); ++i) {
    SCOPED_TRACE(settings[i].cell);
    EXPECT_EQ(got.batch.settings[i].row, settings[i].row);
    EXPECT_EQ(got.batch.settings[i].col, settings[i].col);
    EXPECT_EQ(got.batch.settings[i].text, settings[i].text);
  }
  EXPECT_EQ(got.batch.order, RecalcOrder::Rows);
  EXPECT_EQ(got.batch.passLimit, 7);
  EXPECT_EQ(got.batch.saveName, "OUT.WK1");
  EXPECT_EQ(parse({"--recalc", "P", "--passes", "1000000"}).batch.passLimit, 1000000);
  EXPECT_EQ(got.options.drives, (Drives{{'D', "/x"}}));
  EXPECT_EQ(parse({"--recalc", "P", "--help"}).action, Action::Help);
}

TEST(CommandLine, CaseTableOptionsAreRead) {
  CommandLine got = parse({"--recalc", "P.TG1", "--cases", "cases.csv", "--result", "b9..d9", "--result=A3",
                           "--jobs", "8", "--set", "B1=1000"});
  ASSERT_EQ(got.action, Action::Batch) << got.error;
  EXPECT_EQ(got.batch.casesFile, "cases.csv");
  ASSERT_EQ(got.batch.results.size(), 2u);
  EXPECT_EQ(got.batch.results[0].firstRow, 9);
  EXPECT_EQ(got.batch.results[0].firstCol, 1);
  EXPECT_EQ(got.batch.results[0].lastCol, 3);
  EXPECT_EQ(got.batch.results[1].lastRow, 3);
  EXPECT_EQ(got.batch.jobs, 8);
  EXPECT_EQ(got.batch.settings.size(), 1u);

  got = parse({"--recalc", "P.TG1", "--cases=-", "--result", "A0"});
  ASSERT_EQ(got.action, Action::Batch) << got.error;
  EXPECT_EQ(got.batch.casesFile, "-") << "standard input";
  EXPECT_EQ(got.batch.jobs, std::nullopt) << "every core";
}

TEST(CommandLine, BatchRangesAreReadAsTheRangePromptsReadThem) {
  const struct {
    const char* range;
    CellBlock block;
  } cases[] = {
      {"A0..C5", {0, 0, 5, 2}}, {"a0..c5", {0, 0, 5, 2}}, {"B1.D2", {1, 1, 2, 3}}, {"B1,D2", {1, 1, 2, 3}},
      {"A0..5", {0, 0, 5, 0}},  {"Y75", {75, 24, 75, 24}}, {"C3..C3", {3, 2, 3, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    CommandLine got = parse({"--recalc", "P", "--print", c.range, "--csv", c.range});
    ASSERT_EQ(got.action, Action::Batch) << got.error;
    ASSERT_EQ(got.batch.outputs.size(), 2u);
    EXPECT_EQ(got.batch.outputs[0].kind, BatchOutput::Kind::Print);
    EXPECT_EQ(got.batch.outputs[1].kind, BatchOutput::Kind::Csv);
    for (const BatchOutput& output : got.batch.outputs) {
      EXPECT_EQ(output.block.firstRow, c.block.firstRow);
      EXPECT_EQ(output.block.firstCol, c.block.firstCol);
      EXPECT_EQ(output.block.lastRow, c.block.lastRow);
      EXPECT_EQ(output.block.lastCol, c.block.lastCol);
    }
  }
}

TEST(CommandLine, BatchMistakesAreRefusedWithAReason) {
  const struct {
    std::vector<std::string_view> args;
    const char* reason;  // a part of the message
  } cases[] = {
      // options that need --recalc, and those that do not go with it
      {{"--set", "A0=1"}, "--set needs --recalc FILE"},
      {{"P.TG1", "--csv", "A0"}, "--csv needs --recalc FILE"},
      {{"--recalc"}, "--recalc needs the FILE"},
      {{"--recalc="}, "--recalc needs the FILE"},
      {{"--recalc", "a", "--recalc", "b"}, "only one --recalc"},
      {{"--recalc", "a", "b.tg1"}, "no other FILE"},
      {{"--recalc", "a", "--printer", "p"}, "--printer has no use"},
      {{"--recalc", "a", "--set"}, "--set needs a value"},
      // cells and texts
      {{"--recalc", "a", "--set", "A0"}, "CELL=TEXT"},
      {{"--recalc", "a", "--set", "=1"}, "no cell"},
      {{"--recalc", "a", "--set", "Z0=1"}, "'Z0' is no cell"},
      {{"--recalc", "a", "--set", "A76=1"}, "'A76' is no cell"},
      {{"--recalc", "a", "--set", "A0..B2=1"}, "no cell"},
      {{"--recalc", "a", "--set", "B2X=1"}, "no cell"},
      {{"--recalc", "a", "--set", "A99999=1"}, "no cell"},
      {{"--recalc", "a", "--set", "A0=tab\there"}, "cannot hold"},
      {{"--recalc", "a", "--set", "A0=\xFF"}, "cannot hold"},
      {{"--recalc", "a", "--set", "A0=\xE2\x82\xAC"}, "cannot hold"},  // the euro sign
      // ranges
      {{"--recalc", "a", "--print", "C5..A1"}, "names no cells"},
      {{"--recalc", "a", "--csv", "A0..Z3"}, "names no cells"},
      {{"--recalc", "a", "--csv", "A80"}, "names no cells"},
      {{"--recalc", "a", "--csv", ""}, "no cell or range"},
      {{"--recalc", "a", "--csv", "A"}, "no cell or range"},
      {{"--recalc", "a", "--csv", "A0...B1"}, "no cell or range"},
      {{"--recalc", "a", "--csv", "A0..B1X"}, "no cell or range"},
      {{"--recalc", "a", "--csv", "A99999"}, "no cell or range"},
      // order, passes, save
      {{"--recalc", "a", "--order", "diagonal"}, "--order takes columns, rows"},
      {{"--recalc", "a", "--order", "ROWS"}, "--order takes"},
      {{"--recalc", "a", "--passes", "0"}, "--passes needs"},
      {{"--recalc", "a", "--passes", "-1"}, "--passes needs"},
      {{"--recalc", "a", "--passes", "+3"}, "--passes needs"},
      {{"--recalc", "a", "--passes", "1.5"}, "--passes needs"},
      {{"--recalc", "a", "--passes", "99999999999"}, "--passes needs"},
      {{"--recalc", "a", "--passes", "2147483647"}, "from 1 to 1000000"},
      {{"--recalc", "a", "--passes", "1000001"}, "from 1 to 1000000"},
      {{"--recalc", "a", "--save="}, "--save needs"},
      {{"--recalc", "a", "--save", "A.TG1", "--save", "B.PRN"}, "--save may be given once"},
      {{"--recalc", "a", "--save=A.TG1", "--save=A.TG1"}, "--save may be given once"},
      {{"--recalc", "a", "--picture", "a.png", "--picture", "a.pdf"}, "--picture may be given once"},
      {{"--recalc", "a", "--fit-picture=a.svg", "--fit-picture=b.svg"}, "--fit-picture may be given once"},
      {{"--recalc", "a", "--savex", "b"}, "unknown option"},
      // case tables
      {{"--cases", "c.csv", "--result", "A0"}, "--cases needs --recalc FILE"},
      {{"--recalc", "a", "--cases", "c.csv"}, "--cases needs --result RANGE"},
      {{"--recalc", "a", "--cases="}, "--cases needs a FILE, or - for standard input"},
      {{"--recalc", "a", "--cases", "c", "--cases", "d", "--result", "A0"}, "only one --cases"},
      {{"--recalc", "a", "--result", "A0"}, "--result needs --cases FILE"},
      {{"--recalc", "a", "--jobs", "2"}, "--jobs needs --cases FILE"},
      {{"--recalc", "a", "--cases", "c", "--result", "A0..Z1"}, "--result: 'A0..Z1' names no cells"},
      {{"--recalc", "a", "--cases", "c", "--result", "A0", "--save", "o.tg1"}, "--save cannot go with --cases"},
      {{"--recalc", "a", "--cases", "c", "--result", "A0", "--csv", "A0"}, "--print and --csv cannot go with --cases"},
      {{"--recalc", "a", "--cases", "c", "--result", "A0", "--print", "SAVED"}, "--print and --csv cannot go"},
      {{"--recalc", "a", "--cases", "c", "--result", "A0", "--jobs", "0"}, "--jobs needs a whole number of threads"},
      {{"--recalc", "a", "--cases", "c", "--result", "A0", "--jobs", "1025"}, "from 1 to 1024"},
      {{"--recalc", "a", "--cases", "c", "--result", "A0", "--jobs", "all"}, "--jobs needs"},
      {{"--recalc", "a", "--cases", "c", "--result", "A0", "--jobs"}, "--jobs needs a value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    CommandLine got = parse(c.args);
    EXPECT_EQ(got.action, Action::Error);
    EXPECT_NE(got.error.find(c.reason), std::string::npos) << got.error;
  }
}

TEST(CommandLine, SteamFormulationForBothRuns) {
  const struct {
    std::vector<std::string_view> args;
    std::optional<SteamFormulation> steam;
  } cases[] = {
      {{}, std::nullopt},
      {{"--steam", "if97"}, SteamFormulation::If97},
      {{"--steam=IF97"}, SteamFormulation::If97},
      {{"--steam", "1969"}, SteamFormulation::Equation1969},
      {{"--steam", "if97", "--steam", "1969"}, SteamFormulation::Equation1969},  // the last one counts
      {{"--recalc", "a.tg1", "--steam", "if97"}, SteamFormulation::If97},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine got = parse(c.args);
    ASSERT_NE(got.action, Action::Error) << got.error;
    EXPECT_EQ(got.options.steam, c.steam);
    EXPECT_EQ(got.batch.steam, c.steam);
  }
  for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{"--steam"},
                                                   {"--steam", "1967"},
                                                   {"--steam="},
                                                   {"--steam", "IF-97"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CommandLine got = parse(args);
    EXPECT_EQ(got.action, Action::Error);
    EXPECT_NE(got.error.find("--steam takes 1969 or if97"), std::string::npos) << got.error;
  }
}

TEST(CommandLine, Texts) {
  EXPECT_EQ(versionText(), "THERMOGRID 1.1");
  EXPECT_EQ(usageLine(), "Usage: thermogrid [--printer DEST] [--drive L=DIR]... [--quiet] [--steam 1969|if97] [FILE]");
  EXPECT_EQ(helpText().rfind(usageLine() + "\n" + batchUsageLine() + "\n", 0), 0u);
  EXPECT_EQ(batchUsageLine().rfind("       thermogrid --recalc FILE [--set CELL=TEXT]...", 0), 0u);
}

// --help names every format a batch run reads.
TEST(CommandLine, HelpNamesEveryFormatTheBatchRunReads) {
  const std::string text = helpText();
  const std::size_t from = text.find("--recalc FILE   retrieve FILE (");
  ASSERT_NE(from, std::string::npos);
  const std::string formats = text.substr(from, text.find(')', from) - from);
  for (const char* extension : {".TG1", ".WKS", ".WK1", ".WK2", ".PRN", ".CSV"}) {
    SCOPED_TRACE(extension);
    EXPECT_NE(formats.find(extension), std::string::npos) << formats;
  }
}

}  // namespace
}  // namespace tg
