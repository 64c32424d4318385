// Signals while the terminal is in curses mode. Every signal whose default
// action ends the process (unless the program was started with it ignored)
// gives the terminal back exactly as it was and ends the program with that
// signal:
// - one that comes from outside (HUP, INT, QUIT, TERM, USR1, ALRM, XCPU,
//   the real-time ones, ...) is only noted, all a handler may safely do; the
//   next key wait or poll turns it into an orderly exit (ProgramExit with
//   the signal), which leaves curses, after which main dies of the signal
//   (dieOfSignal). Should the program not get there within kExitWatchdog,
//   or a second signal come first (it is stuck), the handler itself puts
//   the terminal back, byte by byte, stops the printer commands and dies.
// - a fault (SEGV, BUS, FPE, ILL, ABRT, TRAP, SYS) cannot wait: the handler
//   does the same at once.
// TSTP is noted too, for the next wait to give the terminal back, stop the
// process and take the terminal again when it goes on; CONT (after a STOP as
// well) asks for the terminal's mode and a repaint.
// Nothing here writes any file: a file the program keeps (the recovery
// file) stays as it was last written.
#pragma once

#include <termios.h>

#include <chrono>
#include <csignal>
#include <string_view>
#include <utility>
#include <vector>

namespace tg {

inline constexpr std::chrono::seconds kExitWatchdog{2};

class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Installed just before curses starts: the terminal's mode then is set
  // back whenever the handler cannot wait.
  //
  // What the handler writes and sets back when it cannot wait, once curses
  // runs: the terminal mode from before curses, and the bytes that leave
  // curses' screen.
  void setEmergencyReset(const termios& saved, std::string_view resetBytes);
  void clearEmergencyReset();

  // The signal that is ending the program, 0 while none is.
  int pending() const;
  // Whether a TSTP came since the last question (asking clears it).
  bool takeSuspend();
  // Whether the process went on after a stop since the last question.
  bool takeContinued();
  // Stops the process as TSTP would have (the terminal must have been
  // given back); returns once it goes on.
  void stopHere();

 private:
  std::vector<std::pair<int, struct sigaction>> previous_;  // the signals taken, as they were
};

// Ends the process by `signal` with its default action (a core where that
// is the default), as if it had never been caught; the exit status 128 +
// `signal` should that not end it.
[[noreturn]] void dieOfSignal(int signal);

}  // namespace tg
