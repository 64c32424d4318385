#include "platform/terminal/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/devices/printer_ports.h"

namespace tg {

namespace {

enum class Kind {
  Outside,   // noted; the program ends at its next key wait or poll
  Fault,     // the program cannot go on: the terminal is given back at once
  Suspend,   // TSTP: the next wait stops the process
  Continue,  // CONT: the next wait takes the terminal again and repaints
};

struct Caught {
  int signal;
  Kind kind;
};

// Every signal whose default action ends the process, and the two of job
// control. The real-time signals, whose numbers are known only at run time,
// are taken as Outside too.
constexpr std::array kCaught = {
    Caught{SIGHUP, Kind::Outside},    Caught{SIGINT, Kind::Outside},    Caught{SIGQUIT, Kind::Outside},
    Caught{SIGUSR1, Kind::Outside},   Caught{SIGUSR2, Kind::Outside},   Caught{SIGPIPE, Kind::Outside},
    Caught{SIGALRM, Kind::Outside},   Caught{SIGTERM, Kind::Outside},   Caught{SIGSTKFLT, Kind::Outside},
    Caught{SIGXCPU, Kind::Outside},   Caught{SIGXFSZ, Kind::Outside},   Caught{SIGVTALRM, Kind::Outside},
    Caught{SIGPROF, Kind::Outside},   Caught{SIGIO, Kind::Outside},     Caught{SIGPWR, Kind::Outside},
    Caught{SIGSEGV, Kind::Fault},     Caught{SIGBUS, Kind::Fault},      Caught{SIGFPE, Kind::Fault},
    Caught{SIGILL, Kind::Fault},      Caught{SIGABRT, Kind::Fault},     Caught{SIGTRAP, Kind::Fault},
    Caught{SIGSYS, Kind::Fault},      Caught{SIGTSTP, Kind::Suspend},   Caught{SIGCONT, Kind::Continue},
};

// A signal handler reaches nothing but static storage, so this is the one
// piece of state outside the Program (with the printer's running command
// groups). It is written only with the handlers masked out or before they
// are installed.
struct HandlerState {
  volatile std::sig_atomic_t signal = 0;  // the signal ending the program
  volatile std::sig_atomic_t suspend = 0;
  volatile std::sig_atomic_t continued = 0;
  volatile std::sig_atomic_t armed = 0;  // the fields below are valid
  termios saved{};
  std::array<char, 512> reset{};
  std::size_t resetLength = 0;
};
HandlerState handlerState;

Kind kindOf(int sig) {
  for (const Caught& caught : kCaught)
    if (caught.signal == sig) return caught.kind;
  return Kind::Outside;  // a real-time signal
}

// Async-signal-safe: the terminal's mode and screen back, the printer
// commands stopped, the process ended by `sig`.
[[noreturn]] void emergencyExit(int sig) {
  if (handlerState.armed) {
    tcsetattr(STDIN_FILENO, TCSANOW, &handlerState.saved);
    if (write(STDOUT_FILENO, handlerState.reset.data(), handlerState.resetLength) < 0) {
      // Nothing more can be done for the terminal.
    }
  }
  stopPrinterCommandsNow();
  dieOfSignal(sig);
}

extern "C" void onSignal(int sig) {
  const int savedErrno = errno;
  switch (kindOf(sig)) {
    case Kind::Suspend:
      handlerState.suspend = 1;
      break;
    case Kind::Continue:
      handlerState.continued = 1;
      break;
    case Kind::Fault:
      emergencyExit(sig);
    case Kind::Outside:
      // A second signal, or the watchdog's alarm: the program did not get
      // to its way out in time.
      if (handlerState.signal != 0) emergencyExit(handlerState.signal);
      handlerState.signal = sig;
      alarm(static_cast<unsigned>(kExitWatchdog.count()));
      break;
  }
  errno = savedErrno;
}

class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &old_);
  }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

}  // namespace

TerminationSignals::TerminationSignals() {
  handlerState.signal = 0;
  handlerState.suspend = 0;
  handlerState.continued = 0;
  handlerState.armed = 0;
  // The mode the terminal has now is the one to give back, from the first
  // change curses makes on; the bytes that leave its screen come later.
  handlerState.resetLength = 0;
  if (tcgetattr(STDIN_FILENO, &handlerState.saved) == 0) handlerState.armed = 1;
  std::vector<std::pair<int, Kind>> taken;
  for (const Caught& caught : kCaught) taken.emplace_back(caught.signal, caught.kind);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) taken.emplace_back(sig, Kind::Outside);

  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting read returns at once
  for (const auto& [sig, kind] : taken) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) != 0) continue;
    // A signal the program was started with ignored (nohup, a background
    // job, SIGXFSZ for saves past the file-size limit) ends nothing.
    if (old.sa_handler == SIG_IGN && kind != Kind::Fault) continue;
    if (sigaction(sig, &action, nullptr) == 0) previous_.emplace_back(sig, old);
  }
}

TerminationSignals::~TerminationSignals() {
  if (handlerState.signal != 0) alarm(0);
  for (const auto& [sig, old] : previous_) sigaction(sig, &old, nullptr);
  handlerState.armed = 0;
}

void TerminationSignals::setEmergencyReset(const termios& saved, std::string_view resetBytes) {
  SignalsBlocked blocked;
  handlerState.saved = saved;
  handlerState.resetLength = std::min(resetBytes.size(), handlerState.reset.size());
  std::memcpy(handlerState.reset.data(), resetBytes.data(), handlerState.resetLength);
  handlerState.armed = 1;
}

void TerminationSignals::clearEmergencyReset() {
  SignalsBlocked blocked;
  handlerState.armed = 0;
}

int TerminationSignals::pending() const { return handlerState.signal; }

bool TerminationSignals::takeSuspend() {
  const bool asked = handlerState.suspend != 0;
  handlerState.suspend = 0;
  return asked;
}

bool TerminationSignals::takeContinued() {
  const bool went = handlerState.continued != 0;
  handlerState.continued = 0;
  return went;
}

void TerminationSignals::stopHere() {
  struct sigaction stop {}, ours {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &ours);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

void dieOfSignal(int signal) {
  struct sigaction fallBack {};
  fallBack.sa_handler = SIG_DFL;
  sigemptyset(&fallBack.sa_mask);
  sigaction(signal, &fallBack, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  _exit(128 + signal);
}

}  // namespace tg
