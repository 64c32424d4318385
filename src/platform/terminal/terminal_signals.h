// SIGINT, SIGTERM and SIGHUP while the terminal is in curses mode. A first
// signal only takes note (all a handler may safely do); the next key wait or
// poll turns it into an orderly exit that restores the terminal. Should a
// second signal come before that (the program is stuck), the handler itself
// puts the terminal back, byte by byte, and dies of the signal.
#pragma once

#include <termios.h>

#include <array>
#include <csignal>
#include <string_view>

namespace tg {

class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // What the handler writes and sets back on a second signal: the terminal
  // mode from before curses, and the bytes that leave curses' screen.
  void setEmergencyReset(const termios& saved, std::string_view resetBytes);
  void clearEmergencyReset();

  // The signal that arrived, 0 while none has.
  int pending() const;

 private:
  std::array<struct sigaction, 3> previous_;  // SIGINT, SIGTERM, SIGHUP as they were
};

}  // namespace tg
