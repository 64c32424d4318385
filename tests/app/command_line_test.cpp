#include "app/command_line.h"

#include <gtest/gtest.h>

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

TEST(CommandLine, Texts) {
  EXPECT_EQ(versionText(), "THERMOGRID 1.1");
  EXPECT_EQ(usageLine(), "Usage: thermogrid [--printer DEST] [--drive L=DIR]... [--quiet] [FILE]");
  EXPECT_EQ(helpText().rfind(usageLine() + "\n", 0), 0u);
}

}  // namespace
}  // namespace tg
