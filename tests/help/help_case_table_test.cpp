// The worked case table of HELP.DOC, section 17, run in the program: the
// case file and the command as the help shows them, on the example sheet
// of the source (examples/CYCLE.TG1), give the lines the help shows.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "app/command_line.h"
#include "files/temp_dir.h"

namespace tg {
namespace {

using testing::TempDir;

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The blocks of lines indented by three blanks after the line that starts
// with `opening`, each without its indent and ended by "\n".
std::vector<std::string> indentedBlocksAfter(const std::string& help, const std::string& opening) {
  std::vector<std::string> blocks;
  std::istringstream lines(help);
  bool after = false, inBlock = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!after) {
      after = line.rfind(opening, 0) == 0;
      continue;
    }
    if (line.rfind("=====", 0) == 0) break;  // the next section
    const bool indented = line.rfind("   ", 0) == 0 && line.size() > 3;
    if (indented && !inBlock) blocks.emplace_back();
    if (indented) blocks.back() += line.substr(3) + "\n";
    inBlock = indented;
  }
  return blocks;
}

TEST(HelpCaseTable, TheWorkedCaseTableGivesTheLinesTheHelpShows) {
  const std::vector<std::string> blocks =
      indentedBlocksAfter(fileText(TG_SOURCE_DIR "/data/HELP.DOC"), " Example: the reheat cycle CYCLE.TG1");
  ASSERT_GE(blocks.size(), 3u) << "the case file, the command and its lines";
  const std::string& cases = blocks[0];
  std::string command = blocks[1];
  const std::string& shown = blocks[2];

  TempDir dir;
  dir.write("CYCLE.TG1", fileText(TG_SOURCE_DIR "/examples/CYCLE.TG1"));
  dir.write("CASES.CSV", cases);
  std::vector<std::string> words;
  std::istringstream split(command);
  for (std::string word; split >> word;) words.push_back(word);
  ASSERT_EQ(words.at(0), "thermogrid");
  for (std::string& word : words)
    if (word == "CYCLE.TG1" || word == "CASES.CSV") word = (dir / word).string();
  const std::vector<std::string_view> args(words.begin() + 1, words.end());
  const CommandLine line = parseCommandLine(args);
  ASSERT_EQ(line.action, CommandLine::Action::Batch) << line.error;

  FileService files(std::make_unique<PosixFileSystem>(), {});
  std::ostringstream out, err;
  EXPECT_EQ(runBatch(line.batch, files, out, err), kBatchSucceeded) << err.str();
  std::string got = out.str();
  std::erase(got, '\r');
  EXPECT_EQ(got, shown);
}

}  // namespace
}  // namespace tg
