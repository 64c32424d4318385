// The built thermogrid (TG_PROGRAM) run as a child process, for what only
// the real program shows: how it ends (its status, the signal it died of),
// the terminal it leaves behind, standard output closed. Every wait is
// bounded, and a child still running when its object goes is killed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tg::testing {

// A wait status, read.
struct ProcessEnd {
  bool exited = false;
  int status = 0;  // the exit status, when exited
  int signal = 0;  // the signal it died of, when not
  bool operator==(const ProcessEnd&) const = default;
};
ProcessEnd processEnd(int waitStatus);
inline void PrintTo(const ProcessEnd& end, std::ostream* out) {
  *out << (end.exited ? "exit status " + std::to_string(end.status) : "signal " + std::to_string(end.signal));
}

// The program in a pseudo-terminal of its own (80 x 25, TERM=xterm-256color,
// a UTF-8 locale), as a user starts it from a shell: the terminal is its
// controlling terminal, in the mode a new terminal has.
class ProgramInTerminal {
 public:
  explicit ProgramInTerminal(const std::vector<std::string>& args, const std::string& directory = ".");
  ~ProgramInTerminal();
  ProgramInTerminal(const ProgramInTerminal&) = delete;
  ProgramInTerminal& operator=(const ProgramInTerminal&) = delete;

  pid_t pid() const { return pid_; }
  // The terminal's mode before the program started.
  const std::string& startMode() const { return startMode_; }
  // The terminal's mode as `stty -g` prints it; changing it from outside,
  // as a shell does with a stopped job's terminal (`stty` settings).
  std::string mode() const;
  void changeMode(const std::string& settings) const;
  // Waits until the program has set the terminal's mode its own way (it
  // runs in curses mode), reading its output meanwhile.
  bool waitUntilTaken(std::chrono::milliseconds limit);
  // Waits until the output since `from` holds `text`.
  bool waitForOutput(std::string_view text, std::size_t from, std::chrono::milliseconds limit);
  const std::string& output() const { return output_; }
  void type(std::string_view bytes);
  // Waits for the child to end (or, with `stopped`, to stop), reading its
  // output meanwhile; nothing when it did not within `limit`.
  std::optional<ProcessEnd> waitForEnd(std::chrono::milliseconds limit, bool stopped = false);

 private:
  void readOutput(int waitMs);

  int master_ = -1;
  std::string slavePath_;
  std::string startMode_;
  pid_t shell_ = -1;     // the session's leader, as a shell
  int statuses_ = -1;    // the program's wait statuses, from the shell
  pid_t pid_ = -1;
  bool ended_ = false;
  std::string output_;
};

// The program's run with standard output closed, or a pipe whose reader has
// gone; what it wrote on standard error and how it ended.
enum class ClosedOutput { Descriptor, Pipe };
struct BatchEnd {
  ProcessEnd end;
  std::string errors;
};
BatchEnd runWithClosedOutput(const std::vector<std::string>& args, ClosedOutput closed);

// Whether a process of this id still runs (a zombie does not).
bool processRunning(pid_t pid);
// The children of `parent` now; the running processes of a process group.
std::vector<pid_t> childrenOf(pid_t parent);
std::vector<pid_t> groupMembers(pid_t group);

}  // namespace tg::testing
