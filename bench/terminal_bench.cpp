// What the real terminal receives and what it costs: the thermogrid binary
// (found beside this benchmark, or named by TG_THERMOGRID) runs on an
// 80 x 25 pseudo-terminal as TERM=xterm-256color; every byte it writes is
// counted, and the processor time it takes for a key is read from the
// kernel's account of the process. Targets: one cursor move under 200 bytes
// (120 bytes and 0.1 ms on a full sheet), a full repaint under 8 KB,
// start-up to the banner under 20 ms; F9 of the 1900 chained formulas of
// bench/batch_vs_sc.sh at most the time sc takes for its recalculation key
// on the same sheet in the same harness (sc from Debian's package; skipped
// when it is not installed).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_sheets.h"
#include "files/native_file.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::string thermogridPath() {
  if (const char* path = std::getenv("TG_THERMOGRID")) return path;
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "thermogrid";
  std::string dir(self, static_cast<std::size_t>(n));
  return dir.substr(0, dir.rfind('/') + 1) + "thermogrid";
}

// One run of a program on a pseudo-terminal of its own.
class PtyRun {
 public:
  // Runs thermogrid in `directory` (the current one if empty) with `file`
  // as its argument (none if empty).
  explicit PtyRun(const std::string& directory = "", const std::string& file = "")
      : PtyRun(file.empty() ? std::vector<std::string>{thermogridPath()}
                            : std::vector<std::string>{thermogridPath(), file},
               directory) {}
  // Runs `command` (looked up on the PATH) in `directory`, with a state
  // directory of its own: the recovery file a run leaves when it is ended
  // neither reaches the user's nor asks the next run to recover.
  PtyRun(const std::vector<std::string>& command, const std::string& directory) {
    char state[] = "/tmp/tg-bench-state.XXXXXX";
    if (mkdtemp(state)) state_ = state;
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    winsize size{25, 80, 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      if (!state_.empty()) setenv("XDG_STATE_HOME", state_.c_str(), 1);
      if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(127);
      execvp(argv[0], argv.data());
      _exit(127);
    }
  }
  ~PtyRun() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Keep reading so that the program is never blocked writing.
      while (waitpid(pid_, nullptr, WNOHANG) == 0) readFor(milliseconds(20));
    }
    if (master_ >= 0) close(master_);
    std::error_code ignored;
    if (!state_.empty()) std::filesystem::remove_all(state_, ignored);
  }
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  bool started() const { return pid_ > 0; }
  const std::string& output() const { return output_; }

  // Reads until `text` has appeared in the output; false after `limit`.
  bool readUntil(std::string_view text, milliseconds limit) {
    Clock::time_point end = Clock::now() + limit;
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() >= end) return false;
      readFor(milliseconds(5));
    }
    return true;
  }

  // Reads until nothing has come for `quiet`; the number of bytes read.
  std::size_t readUntilQuiet(milliseconds quiet) {
    std::size_t before = output_.size();
    while (readFor(quiet) > 0) {
    }
    return output_.size() - before;
  }

  void send(std::string_view bytes) {
    if (write(master_, bytes.data(), bytes.size()) < 0) std::abort();
  }

  // The processor time the program has taken so far, in nanoseconds (the
  // scheduler's own account of it: user and system time alike).
  double cpuNanoseconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/schedstat");
    double ns = 0;
    stat >> ns;
    return ns;
  }

  void resize(unsigned short rows, unsigned short cols) {
    winsize size{rows, cols, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
  }

 private:
  std::size_t readFor(milliseconds wait) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(wait.count())) <= 0) return 0;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return 0;
    output_.append(buffer, static_cast<std::size_t>(n));
    return static_cast<std::size_t>(n);
  }

  int master_ = -1;
  pid_t pid_ = -1;
  std::string state_;
  std::string output_;
};

constexpr milliseconds kQuiet{40};
constexpr std::string_view kBannerTitle = "T H E R M O G R I D";
constexpr std::string_view kRight = "\x1bOC", kLeft = "\x1bOD";  // xterm's cursor keys in keypad mode

// A run past the banner, with the empty sheet drawn.
bool reachSheet(PtyRun& run, benchmark::State& state, std::size_t* sheetBytes = nullptr) {
  if (!run.started() || !run.readUntil(" Press any key to continue ...", milliseconds(3000))) {
    state.SkipWithError(("no banner from " + thermogridPath()).c_str());
    return false;
  }
  run.readUntilQuiet(kQuiet);
  run.send("\r");
  std::size_t bytes = run.readUntilQuiet(kQuiet);
  if (sheetBytes) *sheetBytes = bytes;
  return true;
}

void BM_StartUpToBanner(benchmark::State& state) {
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    PtyRun run;
    if (!run.started() || !run.readUntil(kBannerTitle, milliseconds(3000))) {
      state.SkipWithError(("no banner from " + thermogridPath()).c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_StartUpToBanner)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Right and Left in turn between A0 and B0; the minimum leaves out the
// moves that shared their time with a clock tick.
void BM_CursorMoveBytes(benchmark::State& state) {
  PtyRun run;
  if (!reachSheet(run, state)) return;
  std::size_t total = 0, fewest = SIZE_MAX, moves = 0;
  for (auto _ : state) {
    run.send(moves % 2 == 0 ? kRight : kLeft);
    std::size_t bytes = run.readUntilQuiet(kQuiet);
    total += bytes;
    fewest = std::min(fewest, bytes);
    ++moves;
  }
  state.counters["bytes_per_move"] = static_cast<double>(total) / static_cast<double>(moves);
  state.counters["fewest_bytes"] = static_cast<double>(fewest);
}
BENCHMARK(BM_CursorMoveBytes)->Iterations(40)->Unit(benchmark::kMillisecond);

// The whole sheet: once after the banner (every cell changes), and after a
// resize, when everything is sent again from a cleared terminal.
void BM_FullRedrawBytes(benchmark::State& state) {
  PtyRun run;
  std::size_t sheetBytes = 0;
  if (!reachSheet(run, state, &sheetBytes)) return;
  std::size_t total = 0, repaints = 0;
  for (auto _ : state) {
    run.resize(repaints % 2 == 0 ? 26 : 25, 80);
    total += run.readUntilQuiet(kQuiet);
    ++repaints;
  }
  state.counters["banner_to_sheet_bytes"] = static_cast<double>(sheetBytes);
  state.counters["repaint_bytes"] = static_cast<double>(total) / static_cast<double>(repaints);
}
BENCHMARK(BM_FullRedrawBytes)->Iterations(10)->Unit(benchmark::kMillisecond);

// A window whose every cell holds a ten-character label, each in another
// colour than its neighbours: the most a redraw of the sheet has to send.
class FullSheetFile {
 public:
  FullSheetFile() {
    char pattern[] = "/tmp/tg-bench.XXXXXX";
    if (mkdtemp(pattern)) directory_ = pattern;
    tg::Sheet sheet;
    for (int r = 0; r < tg::kWindowRows; ++r) {
      for (int c = 0; c < tg::kWindowCols; ++c) {
        std::string label = "Label " + std::string(1, static_cast<char>('A' + c)) + std::to_string(r);
        sheet.text(r, c) = label + std::string(10 - label.size(), ' ');
        sheet.attr(r, c) = tg::withColour(static_cast<float>(tg::kFormatGeneral), 1 + (r * 7 + c) % 15);
      }
    }
    sheet.usedLastRow = tg::kWindowRows - 1;
    sheet.usedLastCol = tg::kWindowCols - 1;
    std::ofstream(directory_ + "/FULL.TG1", std::ios::binary) << tg::formatNativeWorksheet(sheet, tg::SheetView{});
  }
  ~FullSheetFile() {
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }
  const std::string& directory() const { return directory_; }

 private:
  std::string directory_;
};

void BM_FullSheetRedrawBytes(benchmark::State& state) {
  FullSheetFile file;
  std::size_t total = 0, runs = 0;
  for (auto _ : state) {
    PtyRun run(file.directory(), "FULL.TG1");
    std::size_t bytes = 0;
    if (!reachSheet(run, state, &bytes)) return;
    if (run.output().find("Label G18") == std::string::npos) {
      state.SkipWithError("the worksheet did not show");
      return;
    }
    total += bytes;
    ++runs;
  }
  state.counters["banner_to_full_sheet_bytes"] = static_cast<double>(total) / static_cast<double>(runs);
}
BENCHMARK(BM_FullSheetRedrawBytes)->Iterations(3)->Unit(benchmark::kMillisecond);

// ---- What one key costs on the chained sheet of bench/batch_vs_sc.sh

// The processor time and the bytes of each key press; reported as medians,
// which leave out the presses that shared their time with the clock's tick.
class KeyCosts {
 public:
  void press(PtyRun& run, std::string_view key) {
    const double before = run.cpuNanoseconds();
    run.send(key);
    const std::size_t bytes = run.readUntilQuiet(kQuiet);
    cpu_.push_back(run.cpuNanoseconds() - before);
    bytes_.push_back(static_cast<double>(bytes));
  }
  double cpuMicroseconds() const { return median(cpu_) / 1000; }
  double bytes() const { return median(bytes_); }
  void report(benchmark::State& state) const {
    state.counters["cpu_us_per_key"] = cpuMicroseconds();
    state.counters["bytes_per_key"] = bytes();
    state.counters["mean_bytes_per_key"] = mean(bytes_);
  }

 private:
  static double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  }
  static double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
  }
  std::vector<double> cpu_, bytes_;
};

constexpr std::string_view kF9 = "\x1b[20~";

// Thermogrid on ARITH.TG1 past the banner, the sheet recalculated once (its
// file holds "  no calc " in every cell) so that every cell shows a number.
bool reachChainedSheet(PtyRun& run, benchmark::State& state) {
  if (!reachSheet(run, state)) return false;
  run.send(kF9);
  run.readUntilQuiet(kQuiet);
  if (run.output().find("no calc") == std::string::npos) {
    state.SkipWithError("the chained sheet did not load");
    return false;
  }
  return true;
}

bool haveSheets(benchmark::State& state) {
  if (tg::bench::BenchSheets::directory().empty()) {
    state.SkipWithError("the sheets of bench/batch_vs_sc.sh could not be made (python3?)");
    return false;
  }
  return true;
}

// sc on arith.sc, the same sheet in its own format, its screen drawn.
bool reachScSheet(PtyRun& run, benchmark::State& state) {
  if (std::system("command -v sc >/dev/null 2>&1") != 0) {
    state.SkipWithError("sc is not installed (bench/batch_vs_sc.sh installs it)");
    return false;
  }
  if (!run.started() || !run.readUntil("for help", milliseconds(3000))) {
    state.SkipWithError("sc did not show the sheet");
    return false;
  }
  run.readUntilQuiet(kQuiet);
  return true;
}

// F9 on the 1900 chained formulas against sc's recalculation key ("@") on
// the same sheet, the two programs running side by side and pressed in
// turn, so that both meet the same load on the machine.
void BM_F9BesideSc(benchmark::State& state) {
  if (!haveSheets(state)) return;
  const std::string& directory = tg::bench::BenchSheets::directory();
  PtyRun thermogrid(directory, "ARITH.TG1");
  PtyRun sc(std::vector<std::string>{"sc", "arith.sc"}, directory);
  if (!reachChainedSheet(thermogrid, state) || !reachScSheet(sc, state)) return;
  KeyCosts f9, at;
  for (auto _ : state) {
    f9.press(thermogrid, kF9);
    at.press(sc, "@");
  }
  const double ours = f9.cpuMicroseconds(), theirs = at.cpuMicroseconds();
  state.counters["f9_cpu_us"] = ours;
  state.counters["sc_cpu_us"] = theirs;
  state.counters["f9_over_sc"] = theirs > 0 ? ours / theirs : 0;
  state.counters["f9_bytes"] = f9.bytes();
}
BENCHMARK(BM_F9BesideSc)->Iterations(100)->Unit(benchmark::kMillisecond);

// Right and Left in turn on the sheet whose every cell shows a number.
void BM_CursorMoveOnChainedSheet(benchmark::State& state) {
  if (!haveSheets(state)) return;
  PtyRun run(tg::bench::BenchSheets::directory(), "ARITH.TG1");
  if (!reachChainedSheet(run, state)) return;
  KeyCosts costs;
  int moves = 0;
  for (auto _ : state) costs.press(run, moves++ % 2 == 0 ? kRight : kLeft);
  costs.report(state);
}
BENCHMARK(BM_CursorMoveOnChainedSheet)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
