// The printer ports: a file, opened for appending, and a command, run by
// /bin/sh with the printout on its standard input. printer.cpp's Printer
// opens one per job.
#include "platform/devices/printer_ports.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/devices/printer.h"

extern char** environ;

namespace tg {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t kMaxReportedOutput = 100;
// How long a command may go on by itself once its input has ended early:
// after Esc (the user waits for it to stop), and after a failure.
constexpr milliseconds kStopGrace{50};
constexpr milliseconds kAbandonGrace{1000};

[[noreturn]] void fail(const std::string& destination, int number, const std::string& reason) {
  throw PrinterFailure(number, "Printer " + destination + ": " + reason);
}

std::string errnoText(int err) { return std::strerror(err); }

std::string secondsText(milliseconds span) {
  const auto ms = span.count();
  std::string text = std::to_string(ms / 1000);
  if (ms % 1000 != 0) text += "." + std::to_string(ms % 1000 + 1000).substr(1);
  return text + " seconds";
}

// The process groups of the printer commands running now, for a signal
// handler to stop: the one piece of printer state outside a Printer, since
// a handler reaches nothing else. Lock-free atomics only.
std::array<std::atomic<pid_t>, 8> runningGroups{};
static_assert(std::atomic<pid_t>::is_always_lock_free);

void noteRunningGroup(pid_t group) {
  for (auto& slot : runningGroups) {
    pid_t none = 0;
    if (slot.compare_exchange_strong(none, group)) return;
  }
}

void forgetRunningGroup(pid_t group) {
  for (auto& slot : runningGroups) {
    pid_t mine = group;
    if (slot.compare_exchange_strong(mine, 0)) return;
  }
}

// Blocks SIGPIPE around a write, so that a reader going away fails the
// write with EPIPE instead of ending the program; a SIGPIPE raised meanwhile
// is taken off again before the old mask comes back.
class SigpipeShield {
 public:
  SigpipeShield() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~SigpipeShield() {
    sigset_t pending;
    sigpending(&pending);
    if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
      const timespec none{};
      sigtimedwait(&pipe_, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigpipeShield(const SigpipeShield&) = delete;
  SigpipeShield& operator=(const SigpipeShield&) = delete;

 private:
  sigset_t pipe_;
  sigset_t old_;
  bool wasPending_ = false;
};

// Writes all of `bytes` to a non-blocking descriptor, waiting while it is
// full for at most kStopPoll at a time (and while `readable`, when not -1,
// has nothing to read); `between` runs after each wait and may fail.
// Throws on an error or when nothing could be written for `wait`.
template <typename Between>
void writeAll(int fd, std::string_view bytes, milliseconds wait, const std::string& destination, int readable,
              Between between) {
  SigpipeShield shield;
  auto lastProgress = Clock::now();
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      lastProgress = Clock::now();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
      fail(destination, failures::kDeviceFault, "cannot write: " + errnoText(errno));
    if (Clock::now() - lastProgress >= wait)
      fail(destination, failures::kDeviceTimeout, "nothing was taken for " + secondsText(wait));
    std::array<pollfd, 2> fds{pollfd{fd, POLLOUT, 0}, pollfd{readable, POLLIN, 0}};
    ::poll(fds.data(), readable >= 0 ? 2 : 1, static_cast<int>(kStopPoll.count()));
    between();
  }
}

void closeFd(int& fd) noexcept {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

class FilePort : public PrinterPort {
 public:
  FilePort(const std::string& destination, const std::string& path, milliseconds wait, PrinterStop stop)
      : destination_(destination), wait_(wait), stop_(std::move(stop)) {
    // Non-blocking, so that a FIFO without a reader or a stalled device
    // cannot hang the program.
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd_ < 0) fail(destination_, failures::kDeviceFault, "cannot open it: " + errnoText(errno));
  }
  ~FilePort() override { abandon(); }

  void write(std::string_view bytes) override {
    try {
      writeAll(fd_, bytes, wait_, destination_, -1, [this] {
        if (stop_ && stop_()) fail(destination_, failures::kDeviceFault, "stopped by Esc before it took the printout");
      });
    } catch (...) {
      abandon();
      throw;
    }
  }

  void finish() override {
    struct stat st {};
    const bool regular = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
    if (regular && ::fsync(fd_) != 0) {
      const int err = errno;
      abandon();
      fail(destination_, failures::kDeviceFault, "cannot write: " + errnoText(err));
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
      fail(destination_, failures::kDeviceFault, "cannot write: " + errnoText(errno));
  }

  // What a file took stays in it.
  void stop() override { finish(); }

  void abandon() noexcept override { closeFd(fd_); }

  bool freshPage() const override { return false; }

 private:
  std::string destination_;
  milliseconds wait_;
  PrinterStop stop_;
  int fd_ = -1;
};

// The command runs in a process group of its own (so a stalled one is
// stopped whole, and it cannot read the keyboard). Its output goes nowhere,
// so that it cannot disturb the screen; its error output comes through a
// pipe that every wait drains (CommandErrors keeps the start of it).
// The program keeps the reading end of the printout's pipe too, which tells
// after the end whether the command left part of the printout unread.
class CommandPort : public PrinterPort {
 public:
  CommandPort(const std::string& destination, const std::string& command, milliseconds wait, PrinterStop stop)
      : destination_(destination), wait_(wait), stop_(std::move(stop)) {
    if (command.find_first_not_of(' ') == std::string::npos)
      fail(destination_, failures::kDeviceFault, "no command after |");
    int input[2], errors[2];
    if (::pipe2(input, O_CLOEXEC) != 0) fail(destination_, failures::kDeviceFault, "no pipe: " + errnoText(errno));
    readEnd_ = input[0];
    writeEnd_ = input[1];
    if (::pipe2(errors, O_CLOEXEC) != 0) {
      closeAll();
      fail(destination_, failures::kDeviceFault, "no pipe: " + errnoText(errno));
    }
    errors_ = errors[0];
    // Only the program's ends wait for nothing; the command's block as usual.
    ::fcntl(writeEnd_, F_SETFL, ::fcntl(writeEnd_, F_GETFL) | O_NONBLOCK);
    ::fcntl(errors_, F_SETFL, ::fcntl(errors_, F_GETFL) | O_NONBLOCK);
    spawn(command, errors[1]);
    ::close(errors[1]);
  }
  ~CommandPort() override { abandon(); }

  void write(std::string_view bytes) override {
    guarded([&] {
      writeAll(writeEnd_, bytes, wait_, destination_, errors_, [this] {
        drainErrors();
        if (auto status = exitStatus(milliseconds(0)))
          fail(destination_, failures::kDeviceFault,
               statusReason(*status) + " before it took the whole printout" + errorLines());
        askStop();
      });
    });
  }

  void finish() override {
    closeFd(writeEnd_);
    const std::optional<int> status = guarded([&] { return exitStatus(wait_, true); });
    if (!status) {
      end();
      fail(destination_, failures::kDeviceTimeout,
           "the command did not end within " + secondsText(wait_) + " after the printout");
    }
    int unread = 0;
    if (::ioctl(readEnd_, FIONREAD, &unread) != 0) unread = 0;
    const std::string output = errorLines();
    closeAll();
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
      fail(destination_, failures::kDeviceFault, statusReason(*status) + output);
    if (unread > 0)
      fail(destination_, failures::kDeviceFault, "the command ended before it took the whole printout" + output);
  }

  void stop() override {
    closeFd(writeEnd_);
    const std::optional<int> status = guarded([&] { return exitStatus(kStopGrace); });
    const std::string output = errorLines();
    end();
    if (!status) fail(destination_, failures::kDeviceFault, "stopped by Esc; the command was ended" + output);
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
      fail(destination_, failures::kDeviceFault, statusReason(*status) + output);
  }

  void abandon() noexcept override {
    closeFd(writeEnd_);
    if (pid_ > 0) {
      try {
        exitStatus(std::min(wait_, kAbandonGrace), true);
      } catch (...) {
        // Told to stop: it is, at once.
      }
    }
    end();
  }

  bool freshPage() const override { return true; }

 private:
  void spawn(const std::string& command, int errorEnd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, readEnd_, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errorEnd, 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig = 1; sig < NSIG; ++sig)
      if (sig != SIGKILL && sig != SIGSTOP) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    std::string shell = "sh", dashC = "-c", text = command;
    char* argv[] = {shell.data(), dashC.data(), text.data(), nullptr};
    const int err = posix_spawn(&pid_, "/bin/sh", &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
      pid_ = -1;
      ::close(errorEnd);
      closeAll();
      fail(destination_, failures::kDeviceFault, "cannot start /bin/sh: " + errnoText(err));
    }
    noteRunningGroup(pid_);
  }

  // Runs `body`; whatever it throws (a failure, or the stop question's
  // signal exit) stops the command first.
  template <typename Body>
  auto guarded(Body body) -> decltype(body()) {
    try {
      return body();
    } catch (...) {
      end();
      throw;
    }
  }

  // Esc, asked between waits: the command is stopped whole at once.
  void askStop() {
    if (stop_ && stop_()) fail(destination_, failures::kDeviceFault, "stopped by Esc; the command was ended");
  }

  // The command's wait status once it has ended, waiting at most `span`
  // (draining its error output and, when `asking`, asking the stop
  // question meanwhile).
  std::optional<int> exitStatus(milliseconds span, bool asking = false) {
    if (pid_ <= 0) return status_;
    const auto deadline = Clock::now() + span;
    milliseconds step{1};
    for (;;) {
      int status = 0;
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_ || (done < 0 && errno != EINTR)) {
        // A child that cannot be waited for (ECHILD) has no status to show.
        status_ = done == pid_ ? status : W_EXITCODE(255, 0);
        forgetRunningGroup(pid_);
        pid_ = -1;
        drainErrors();
        return status_;
      }
      if (Clock::now() >= deadline) return std::nullopt;
      pollfd errors{errors_, POLLIN, 0};
      ::poll(&errors, errors_ >= 0 ? 1 : 0, static_cast<int>(step.count()));
      drainErrors();
      if (asking) askStop();
      step = std::min(step * 2, kStopPoll);
    }
  }

  // Reads what the error output holds now (never waiting for more).
  void drainErrors() {
    if (errors_ < 0) return;
    char buffer[65536];
    for (int reads = 0; reads < 64; ++reads) {
      const ssize_t n = ::read(errors_, buffer, sizeof buffer);
      if (n > 0) {
        errorOutput_.take(std::string_view(buffer, static_cast<std::size_t>(n)));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      return;
    }
  }

  std::string errorLines() {
    drainErrors();
    return errorOutput_.firstLines();
  }

  // The command stopped with its whole group, if it still runs, and every
  // pipe closed.
  void end() noexcept {
    if (pid_ > 0) {
      ::kill(-pid_, SIGKILL);
      int status = 0;
      while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      forgetRunningGroup(pid_);
      pid_ = -1;
    }
    closeAll();
  }

  static std::string statusReason(int status) {
    if (WIFSIGNALED(status)) return "the command was stopped by signal " + std::to_string(WTERMSIG(status));
    return "the command ended with status " + std::to_string(WEXITSTATUS(status));
  }

  void closeAll() noexcept {
    closeFd(writeEnd_);
    closeFd(readEnd_);
    closeFd(errors_);
  }

  std::string destination_;
  milliseconds wait_;
  PrinterStop stop_;
  int readEnd_ = -1, writeEnd_ = -1, errors_ = -1;
  CommandErrors errorOutput_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace

void CommandErrors::take(std::string_view bytes) {
  kept_.append(bytes.substr(0, kKept - std::min(kKept, kept_.size())));
}

std::string CommandErrors::firstLines() const {
  std::string text;
  std::size_t start = 0;
  while (start < kept_.size() && text.size() <= kMaxReportedOutput) {
    std::size_t end = std::min(kept_.find('\n', start), kept_.size());
    std::string line = kept_.substr(start, end - start);
    start = end + 1;
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 32) c = ' ';
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    text += (text.empty() ? "" : "; ") + line;
  }
  if (text.empty()) return "";
  if (text.size() > kMaxReportedOutput) text = text.substr(0, kMaxReportedOutput - 3) + "...";
  return " (" + text + ")";
}

void stopPrinterCommandsNow() noexcept {
  for (auto& slot : runningGroups)
    if (const pid_t group = slot.load(); group > 0) ::kill(-group, SIGKILL);
}

std::unique_ptr<PrinterPort> openPrinterPort(const std::string& destination, const std::string& hostPath,
                                             milliseconds wait, PrinterStop stop) {
  if (destination.front() == '|')
    return std::make_unique<CommandPort>(destination, destination.substr(1), wait, std::move(stop));
  return std::make_unique<FilePort>(destination, hostPath, wait, std::move(stop));
}

}  // namespace tg
