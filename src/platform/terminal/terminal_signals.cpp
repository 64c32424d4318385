#include "platform/terminal/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tg {

namespace {

constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP};

// A signal handler reaches nothing but static storage, so this is the one
// piece of state outside the Program. It is written only with the handlers
// masked out or before they are installed.
struct HandlerState {
  volatile std::sig_atomic_t signal = 0;
  volatile std::sig_atomic_t armed = 0;  // the fields below are valid
  termios saved{};
  std::array<char, 256> reset{};
  std::size_t resetLength = 0;
};
HandlerState handlerState;

extern "C" void onTerminationSignal(int sig) {
  if (handlerState.signal == 0) {
    handlerState.signal = sig;
    return;
  }
  if (handlerState.armed) {
    tcsetattr(STDIN_FILENO, TCSANOW, &handlerState.saved);
    if (write(STDOUT_FILENO, handlerState.reset.data(), handlerState.resetLength) < 0) {
      // Nothing more can be done for the terminal.
    }
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kSignals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

}  // namespace

TerminationSignals::TerminationSignals() {
  handlerState.signal = 0;
  handlerState.armed = 0;
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting read returns at once
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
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

}  // namespace tg
