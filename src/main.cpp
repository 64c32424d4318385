// thermogrid: reads the command line, sets up the terminal and runs the
// program. Whatever way the run ends (the exit question, a signal, a stray
// exception) the terminal is given back before main returns. The batch run
// (--recalc) never starts the terminal: it needs no console and no keys.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/file_service.h"
#include "platform/processors.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/terminal/terminal_signals.h"
#include "app/batch_run.h"
#include "app/command_line.h"
#include "app/program.h"
#include "app/recovery_store.h"
#include "app/start_up.h"

namespace {

constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;

int runOnTerminal(const tg::Options& options) {
  std::optional<tg::TerminalPlatform> platform;
  try {
    platform.emplace();
  } catch (const tg::TerminalUnavailable& e) {
    std::cerr << "thermogrid: " << e.what() << '\n';
    return kCannotRun;
  }
  try {
    tg::Program program(*platform, options);
    return tg::startUp(program);
  } catch (const tg::ProgramExit& exit) {
    if (exit.signal == 0) return exit.status;
    platform->restore();
    tg::dieOfSignal(exit.signal);
  } catch (const std::exception& e) {
    platform->restore();
    std::cerr << "thermogrid: stopped by an unexpected failure: " << e.what() << '\n';
  } catch (...) {
    platform->restore();
    std::cerr << "thermogrid: stopped by an unexpected failure\n";
  }
  return kCannotRun;
}

// A standard descriptor that is not open gets /dev/null, so that no file
// opened on the way takes its number (and the output with it); standard
// output closed so fails as unwritable.
void keepStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    if (::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd) continue;
    if (fd == STDOUT_FILENO) std::cout.setstate(std::ios::badbit);
  }
}

// A case table stops between two of its lines at INT, TERM or HUP, so that
// what it wrote ends with a whole line; a second one ends it at once.
volatile std::sig_atomic_t caseStopSignal = 0;
extern "C" void noteCaseStop(int sig) { caseStopSignal = sig; }

void takeCaseStopSignals() {
  struct sigaction action {};
  action.sa_handler = noteCaseStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    // One the run was started with ignored (nohup) stays ignored.
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) sigaction(sig, &action, nullptr);
  }
}

int runBatchOnHost(const tg::CommandLine& commandLine) {
  keepStandardDescriptors();
  // A reader of standard output that has gone is a failed write (status 3),
  // not an end by SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    tg::FileService files(std::make_unique<tg::PosixFileSystem>(), commandLine.options.drives);
    tg::CaseTableHost host;
    host.standardInput = &std::cin;
    // Lines that go to the terminal show how far it is themselves, and a
    // progress line among them would be broken by them.
    if (::isatty(STDERR_FILENO) && !::isatty(STDOUT_FILENO)) host.progress = &std::cerr;
    host.cores = tg::usableProcessors();
    if (!commandLine.batch.casesFile.empty()) {
      takeCaseStopSignals();
      host.stopSignal = [] { return static_cast<int>(caseStopSignal); };
    }
    return tg::runBatch(commandLine.batch, files, std::cout, std::cerr, host);
  } catch (const tg::ProgramExit& exit) {
    tg::dieOfSignal(exit.signal);
  } catch (const std::exception& e) {
    std::cerr << "thermogrid: stopped by an unexpected failure: " << e.what() << '\n';
  }
  return tg::kBatchStopped;
}

}  // namespace

int main(int argc, char** argv) {
  // A save past the process's file-size limit must fail with EFBIG and be
  // reported as a full disk, not end the program and lose the sheet.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string_view> args(argv + 1, argv + argc);
  tg::CommandLine commandLine = tg::parseCommandLine(args);
  switch (commandLine.action) {
    case tg::CommandLine::Action::Help:
      std::cout << tg::helpText();
      return 0;
    case tg::CommandLine::Action::Version:
      std::cout << tg::versionText() << '\n';
      return 0;
    case tg::CommandLine::Action::Error:
      std::cerr << "thermogrid: " << commandLine.error << '\n'
                << tg::usageLine() << '\n'
                << tg::batchUsageLine() << '\n'
                << "Try 'thermogrid --help' for more information.\n";
      return kBadUsage;
    case tg::CommandLine::Action::Batch:
      return runBatchOnHost(commandLine);
    case tg::CommandLine::Action::Run:
      break;
  }
  // The program on the terminal keeps a recovery file; the batch run never.
  tg::Options options = commandLine.options;
  options.recovery = true;
  options.recoveryDirectory = tg::recoveryDirectoryFor(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  return runOnTerminal(options);
}
