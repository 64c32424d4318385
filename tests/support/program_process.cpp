#include "support/program_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace tg::testing {

namespace {

using Clock = std::chrono::steady_clock;

// The child's side before exec: no core files, the program's arguments.
[[noreturn]] void execProgram(const std::vector<std::string>& args) {
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  std::vector<std::string> all = {TG_PROGRAM};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

}  // namespace

ProcessEnd processEnd(int waitStatus) {
  if (WIFEXITED(waitStatus)) return {true, WEXITSTATUS(waitStatus), 0};
  if (WIFSIGNALED(waitStatus)) return {false, 0, WTERMSIG(waitStatus)};
  return {false, 0, WIFSTOPPED(waitStatus) ? WSTOPSIG(waitStatus) : 0};
}

// As a shell starts a program: the shell leads the terminal's session, the
// program runs in a process group of its own in the foreground (so that a
// TSTP stops it; a session leader's group would be orphaned and TSTP
// ignored). The shell here passes the program's id, then each wait status
// of it, to the test through a pipe.
ProgramInTerminal::ProgramInTerminal(const std::vector<std::string>& args, const std::string& directory) {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
    throw std::runtime_error("no pseudo-terminal");
  slavePath_ = ::ptsname(master_);
  const winsize size{25, 80, 0, 0};
  ::ioctl(master_, TIOCSWINSZ, &size);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  startMode_ = mode();
  int statuses[2];
  if (::pipe2(statuses, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  shell_ = ::fork();
  if (shell_ < 0) throw std::runtime_error("fork failed");
  if (shell_ == 0) {
    ::setsid();
    const int slave = ::open(slavePath_.c_str(), O_RDWR);
    if (slave < 0 || ::ioctl(slave, TIOCSCTTY, 0) != 0) ::_exit(126);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig = 1; sig < NSIG; ++sig) ::signal(sig, SIG_DFL);
    const pid_t program = ::fork();
    if (program == 0) {
      ::setpgid(0, 0);
      for (int fd = 0; fd <= 2; ++fd) ::dup2(slave, fd);
      if (slave > 2) ::close(slave);
      ::setenv("TERM", "xterm-256color", 1);
      ::setenv("LANG", "C.UTF-8", 1);
      ::unsetenv("LC_ALL");
      if (::chdir(directory.c_str()) != 0) ::_exit(126);
      // Recovery files go beside the run, never to the user's state
      // directory, whose own left-behind sheet would be offered here.
      char here[4096];
      if (!::getcwd(here, sizeof here)) ::_exit(126);
      ::setenv("XDG_STATE_HOME", (std::string(here) + "/state").c_str(), 1);
      execProgram(args);
    }
    ::setpgid(program, program);
    ::signal(SIGTTOU, SIG_IGN);
    ::tcsetpgrp(slave, program);
    if (::write(statuses[1], &program, sizeof program) != sizeof program) ::_exit(126);
    for (;;) {
      int status = 0;
      const pid_t done = ::waitpid(program, &status, WUNTRACED | WCONTINUED);
      if (done < 0 && errno == EINTR) continue;
      if (done < 0 || ::write(statuses[1], &status, sizeof status) != sizeof status) ::_exit(0);
      if (WIFEXITED(status) || WIFSIGNALED(status)) ::_exit(0);
    }
  }
  ::close(statuses[1]);
  statuses_ = statuses[0];
  if (::read(statuses_, &pid_, sizeof pid_) != sizeof pid_) throw std::runtime_error("the program did not start");
}

ProgramInTerminal::~ProgramInTerminal() {
  if (pid_ > 0 && !ended_) ::kill(pid_, SIGKILL);
  if (shell_ > 0) ::waitpid(shell_, nullptr, 0);
  if (statuses_ >= 0) ::close(statuses_);
  if (master_ >= 0) ::close(master_);
}

std::string ProgramInTerminal::mode() const { return commandOutput("stty -g -F " + slavePath_ + " 2>&1"); }

void ProgramInTerminal::changeMode(const std::string& settings) const {
  commandOutput("stty -F " + slavePath_ + " " + settings + " 2>&1");
}

void ProgramInTerminal::readOutput(int waitMs) {
  pollfd fd{master_, POLLIN, 0};
  if (::poll(&fd, 1, waitMs) <= 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return;
    output_.append(buffer, static_cast<std::size_t>(n));
  }
}

bool ProgramInTerminal::waitUntilTaken(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    readOutput(20);
    if (!output_.empty() && mode() != startMode_) return true;
  }
  return false;
}

bool ProgramInTerminal::waitForOutput(std::string_view text, std::size_t from, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    if (output_.find(text, from) != std::string::npos) return true;
    readOutput(20);
  }
  return output_.find(text, from) != std::string::npos;
}

void ProgramInTerminal::type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::optional<ProcessEnd> ProgramInTerminal::waitForEnd(std::chrono::milliseconds limit, bool stopped) {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    readOutput(0);
    pollfd fd{statuses_, POLLIN, 0};
    if (::poll(&fd, 1, 5) <= 0) continue;
    int status = 0;
    if (::read(statuses_, &status, sizeof status) != sizeof status) return std::nullopt;
    if (WIFCONTINUED(status) || (WIFSTOPPED(status) && !stopped)) continue;
    ended_ = !WIFSTOPPED(status);
    readOutput(0);
    return processEnd(status);
  }
  return std::nullopt;
}

BatchEnd runWithClosedOutput(const std::vector<std::string>& args, ClosedOutput closed) {
  int errors[2], output[2];
  if (::pipe2(errors, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  ::close(output[0]);  // nobody will read the output
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(errors[1], STDERR_FILENO);
    if (closed == ClosedOutput::Pipe) {
      ::dup2(output[1], STDOUT_FILENO);
    } else {
      ::close(STDOUT_FILENO);
    }
    signal(SIGPIPE, SIG_DFL);
    execProgram(args);
  }
  ::close(errors[1]);
  ::close(output[1]);
  BatchEnd out;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  char buffer[4096];
  while (Clock::now() < deadline) {
    pollfd fd{errors[0], POLLIN, 0};
    if (::poll(&fd, 1, 100) <= 0) continue;
    const ssize_t n = ::read(errors[0], buffer, sizeof buffer);
    if (n <= 0) break;
    out.errors.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(errors[0]);
  int status = 0;
  if (::waitpid(child, &status, WNOHANG) != child) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  out.end = processEnd(status);
  return out;
}

namespace {

struct ProcessStat {
  pid_t pid = 0, parent = 0, group = 0;
  char state = 0;
};

// What /proc/PID/stat says of a process; nothing when it is gone, also
// when it goes between the open and the read (which then fails with ESRCH).
std::optional<ProcessStat> processStat(pid_t pid) {
  const int fd = ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char buffer[1024];
  const ssize_t got = ::read(fd, buffer, sizeof buffer);
  ::close(fd);
  if (got <= 0) return std::nullopt;
  const std::string text(buffer, static_cast<std::size_t>(got));
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  ProcessStat out;
  out.pid = pid;
  std::istringstream rest(text.substr(close + 2));
  rest >> out.state >> out.parent >> out.group;
  return out;
}

std::vector<ProcessStat> allProcesses() {
  std::vector<ProcessStat> all;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (auto stat = processStat(std::stoi(name))) all.push_back(*stat);
  }
  return all;
}

}  // namespace

bool processRunning(pid_t pid) {
  const std::optional<ProcessStat> stat = processStat(pid);
  return stat && stat->state != 'Z';
}

std::vector<pid_t> childrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const ProcessStat& p : allProcesses())
    if (p.parent == parent) children.push_back(p.pid);
  return children;
}

std::vector<pid_t> groupMembers(pid_t group) {
  std::vector<pid_t> members;
  for (const ProcessStat& p : allProcesses())
    if (p.group == group && p.state != 'Z') members.push_back(p.pid);
  return members;
}

}  // namespace tg::testing
