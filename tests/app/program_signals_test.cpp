// The real program in a terminal of its own, ended by every signal whose
// default action ends a process: the terminal is left exactly as it was
// (`stty -g` before and after, the program's screen left), and the program
// dies of that signal, as if it had not caught it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "files/temp_dir.h"
#include "support/program_process.h"

namespace tg {
namespace {

using namespace std::chrono_literals;
using testing::ProcessEnd;
using testing::ProgramInTerminal;

// What leaves the alternate screen on the terminal these runs use.
constexpr std::string_view kLeaveScreen = "\x1b[?1049l";

struct SignalCase {
  const char* name;
  int signal;
};

std::vector<SignalCase> everyEndingSignal() {
  std::vector<SignalCase> cases = {
      {"HUP", SIGHUP},     {"INT", SIGINT},   {"QUIT", SIGQUIT},     {"ILL", SIGILL},   {"TRAP", SIGTRAP},
      {"ABRT", SIGABRT},   {"BUS", SIGBUS},   {"FPE", SIGFPE},       {"USR1", SIGUSR1}, {"SEGV", SIGSEGV},
      {"USR2", SIGUSR2},   {"PIPE", SIGPIPE}, {"ALRM", SIGALRM},     {"TERM", SIGTERM}, {"STKFLT", SIGSTKFLT},
      {"XCPU", SIGXCPU},   {"VTALRM", SIGVTALRM}, {"PROF", SIGPROF}, {"IO", SIGIO},     {"PWR", SIGPWR},
      {"SYS", SIGSYS},
  };
  cases.push_back({"RTMIN", SIGRTMIN});
  cases.push_back({"RTMAX", SIGRTMAX});
  return cases;
}

// All rows run at once, each in its own terminal, so that the table takes
// the time of one run.
TEST(ProgramSignals, EverySignalThatEndsTheProgramGivesTheTerminalBack) {
  const std::vector<SignalCase> cases = everyEndingSignal();
  testing::TempDir dir;
  std::vector<std::unique_ptr<ProgramInTerminal>> runs;
  for (std::size_t i = 0; i < cases.size(); ++i)
    runs.push_back(std::make_unique<ProgramInTerminal>(std::vector<std::string>{}, dir.str()));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    ASSERT_TRUE(runs[i]->waitUntilTaken(10s)) << "the program did not take its terminal";
  }
  std::vector<std::size_t> sent(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    sent[i] = runs[i]->output().size();
    ::kill(runs[i]->pid(), cases[i].signal);
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const std::optional<ProcessEnd> end = runs[i]->waitForEnd(5s);
    ASSERT_TRUE(end) << "still running";
    EXPECT_EQ(*end, (ProcessEnd{false, 0, cases[i].signal}));
    EXPECT_EQ(runs[i]->mode(), runs[i]->startMode());
    EXPECT_NE(runs[i]->output().find(kLeaveScreen, sent[i]), std::string::npos) << "the program's screen stayed";
  }
}

// TSTP gives the terminal back while the program is stopped, and it takes
// it again and repaints when it goes on; so after a STOP, whatever the
// shell did to the terminal meanwhile.
TEST(ProgramSignals, ASuspendedProgramGivesTheTerminalBackAndRepaintsWhenItGoesOn) {
  testing::TempDir dir;
  ProgramInTerminal run({}, dir.str());
  const std::string shellMode = run.startMode();
  ASSERT_TRUE(run.waitUntilTaken(10s));
  const std::string programMode = run.mode();

  ::kill(run.pid(), SIGTSTP);
  const std::optional<ProcessEnd> stopped = run.waitForEnd(5s, true);
  ASSERT_TRUE(stopped);
  EXPECT_EQ(*stopped, (ProcessEnd{false, 0, SIGTSTP}));
  EXPECT_EQ(run.mode(), shellMode);
  std::size_t from = run.output().size();
  ::kill(run.pid(), SIGCONT);
  EXPECT_TRUE(run.waitForOutput("T H E R M O G R I D", from, 5s)) << "no repaint";
  EXPECT_EQ(run.mode(), programMode);

  // A STOP it cannot catch: the shell's mode meanwhile is undone.
  ::kill(run.pid(), SIGSTOP);
  ASSERT_TRUE(run.waitForEnd(5s, true));
  run.changeMode("sane");
  ASSERT_NE(run.mode(), programMode);
  from = run.output().size();
  ::kill(run.pid(), SIGCONT);
  EXPECT_TRUE(run.waitForOutput("T H E R M O G R I D", from, 5s)) << "no repaint";
  EXPECT_EQ(run.mode(), programMode);

  ::kill(run.pid(), SIGTERM);
  const std::optional<ProcessEnd> end = run.waitForEnd(5s);
  ASSERT_TRUE(end);
  EXPECT_EQ(*end, (ProcessEnd{false, 0, SIGTERM}));
  EXPECT_EQ(run.mode(), shellMode);
}

}  // namespace
}  // namespace tg

namespace tg {
namespace {

// A print that waits for a printer command which never ends: a signal ends
// the program within a second all the same, by the way out or from the
// handler itself, and the command's whole process group goes with it.
TEST(ProgramSignals, ASignalDuringAPrintEndsTheProgramAndTheCommand) {
  const SignalCase cases[] = {{"TERM", SIGTERM}, {"QUIT", SIGQUIT}, {"USR1", SIGUSR1}, {"SEGV", SIGSEGV}};
  testing::TempDir dir;
  std::vector<std::unique_ptr<ProgramInTerminal>> runs;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    runs.push_back(std::make_unique<ProgramInTerminal>(
        std::vector<std::string>{"--printer", "|sleep 777; echo never"}, dir.str()));
  }
  std::vector<pid_t> commands(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    ASSERT_TRUE(runs[i]->waitUntilTaken(10s));
    runs[i]->type("\r/PR\rG");  // past the banner; Print, Range (the cursor's A0), Go
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline && testing::childrenOf(runs[i]->pid()).empty())
      runs[i]->waitForOutput("\x01", 0, 20ms);  // reads the screen meanwhile
    ASSERT_EQ(testing::childrenOf(runs[i]->pid()).size(), 1u) << "the printer command did not start";
    commands[i] = testing::childrenOf(runs[i]->pid()).front();
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    ASSERT_EQ(testing::groupMembers(commands[i]).size(), 2u);  // the shell and its sleep
    const auto sent = std::chrono::steady_clock::now();
    ::kill(runs[i]->pid(), cases[i].signal);
    const std::optional<ProcessEnd> end = runs[i]->waitForEnd(5s);
    ASSERT_TRUE(end) << "still running";
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 1s);
    EXPECT_EQ(*end, (ProcessEnd{false, 0, cases[i].signal}));
    EXPECT_EQ(runs[i]->mode(), runs[i]->startMode());
    // A handler that cannot wait sends the kill and is gone; the kill lands
    // a moment later.
    const auto killed = std::chrono::steady_clock::now() + 1s;
    while (!testing::groupMembers(commands[i]).empty() && std::chrono::steady_clock::now() < killed)
      ::usleep(10000);
    EXPECT_TRUE(testing::groupMembers(commands[i]).empty()) << "the printer command runs on";
  }
}

}  // namespace
}  // namespace tg
