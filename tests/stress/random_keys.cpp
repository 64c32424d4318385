// The program under random keys: thermogrid_random_keys [--keys N]
// [--seconds S] [--seed X] types N keys (default 300000) drawn from every
// key and character a user can press, in batches, on the headless platform,
// with the files confined to a scratch directory and the printer a file
// there. The run must never crash, and never hang: a watchdog ends it with
// status 1 and the seed when no key has been taken for ten seconds. It ends
// after N keys or S seconds (default 60), whichever comes first.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/main_loop.h"
#include "app/program.h"
#include "platform/failure.h"
#include "platform/headless/headless_platform.h"
#include "platform/key_names.h"
#include "screen/draw.h"
#include "support/jailed_file_system.h"

namespace {

using Clock = std::chrono::steady_clock;

// The keys drawn from, several times over for the common ones.
std::vector<tg::KeyEvent> keyPool() {
  std::vector<tg::KeyEvent> pool;
  for (std::string_view name :
       {"Enter", "Enter", "Enter", "Esc", "Esc", "Esc", "Backspace", "Tab", "Space", "F1", "F2", "F5", "F6",
        "F9", "Shift-F2", "Shift-F3", "Shift-F4", "Shift-F5", "Shift-F8", "Shift-F9", "Shift-F10", "Home", "Up",
        "PgUp", "Left", "Right", "End", "Down", "PgDn", "Ins", "Del", "Ctrl-Left", "Ctrl-Right", "Up", "Down",
        "Left", "Right", "Ctrl-Z", "Ctrl-Z", "Ctrl-Y"})
    pool.push_back(*tg::keyFromName(name));
  // The menus' letters, the characters of formulas and names, digits.
  for (char c : std::string_view("/WRFMCPGDHQ/wrfmcpgdhq CETDRMNYyn+-.*^()@,.0123456789<>=|:\\\"'ABXYZabz"
                                 "PTHSV@SUMAVGIFITERLN(SQRT(ELEP(CURVE(\x01\x0b\xe9"))
    pool.push_back(tg::ordinaryKey(static_cast<std::uint8_t>(c)));
  return pool;
}

struct Run {
  std::filesystem::path scratch;
  std::unique_ptr<tg::HeadlessPlatform> platform;
  std::unique_ptr<tg::Program> program;

  void start() {
    program.reset();
    platform = std::make_unique<tg::HeadlessPlatform>();
    tg::Options options;
    options.quiet = true;
    options.drives = {{'C', scratch.string()}};
    options.printer = (scratch / "printer.txt").string();
    options.recovery = true;
    options.recoveryDirectory = (scratch / "state" / "thermogrid").string();
    program = std::make_unique<tg::Program>(*platform, options);
    program->fileService = std::make_unique<tg::FileService>(
        std::make_unique<tg::testing::JailedFileSystem>(scratch), tg::FileService::DriveMap{{'C', scratch.string()}});
    program->help.searchDirectories = {std::filesystem::path(TG_SOURCE_DIR) / "data"};
    program->sheet.usedLastRow = tg::kMaxRow;
    program->sheet.usedLastCol = tg::kMaxCol;
    tg::clearSheet(program->sheet);
    tg::redrawScreen(program->ui);
  }
};

}  // namespace

int main(int argc, char** argv) {
  long keys = 300000, seconds = 60;
  unsigned seed = std::random_device{}();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--keys") keys = std::atol(argv[i + 1]);
    else if (option == "--seconds") seconds = std::atol(argv[i + 1]);
    else if (option == "--seed") seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
  }
  std::printf("random keys: %ld keys, at most %ld s, seed %u\n", keys, seconds, seed);
  std::fflush(stdout);

  char pattern[] = "/tmp/thermogrid-keys-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 2;
  Run run;
  run.scratch = pattern;
  std::filesystem::current_path(run.scratch);
  run.start();

  std::atomic<long> taken{0};
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    long last = -1;
    auto lastChange = Clock::now();
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const long now = taken.load();
      if (now != last) {
        last = now;
        lastChange = Clock::now();
      } else if (Clock::now() - lastChange > std::chrono::seconds(10)) {
        std::fprintf(stderr, "random keys: no key taken for 10 s after %ld keys (seed %u): a hang\n", now, seed);
        std::_Exit(1);
      }
    }
  });

  std::mt19937 random(seed);
  const std::vector<tg::KeyEvent> pool = keyPool();
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  long typed = 0, restarts = 0, waits = 0, waitsBefore = 0;
  constexpr int kBatch = 500;
  while (typed < keys && Clock::now() < deadline) {
    // Every key also answers a poll, so a long recalculation meets an Esc.
    for (int i = 0; i < kBatch; ++i)
      run.platform->pushPolledKey(pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)]);
    typed += kBatch;
    for (;;) {
      try {
        tg::mainLoop(*run.program);
      } catch (const tg::ScriptExhausted&) {
        waits += run.platform->waitsForKey() - waitsBefore;
        waitsBefore = run.platform->waitsForKey();
        break;
      } catch (const tg::ProgramExit&) {
        // The exit question answered yes: a new program takes the keys left.
        ++restarts;
        auto left = std::move(run.platform);
        waits += left->waitsForKey() - waitsBefore;
        waitsBefore = 0;
        run.start();
        while (!left->scriptEmpty()) {
          if (auto key = left->pollKey()) run.platform->pushPolledKey(*key);
        }
        continue;
      }
    }
    taken = typed;
  }
  done = true;
  watchdog.join();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(run.scratch);
  std::printf("random keys: %ld keys typed, %ld waits for a key, %ld exits, no crash and no hang\n", typed, waits,
              restarts);
  return 0;
}
