// What a case table (case_run.h) takes from the host besides the files:
// standard input for --cases -, where its progress is shown, the clock it
// is timed by, the cores --jobs stands for unless given, and whether a
// signal asks it to stop.
#pragma once

#include <functional>
#include <istream>
#include <ostream>

namespace tg {

struct CaseTableHost {
  std::istream* standardInput = nullptr;  // nothing: --cases - cannot be read
  // Standard error when it is a terminal and standard output is not.
  std::ostream* progress = nullptr;
  std::function<double()> clock;          // seconds from any start; the steady clock unless given
  int cores = 1;
  // The signal (INT, TERM, HUP) that asks the run to stop, 0 while none
  // has; nothing: none can.
  std::function<int()> stopSignal;
};

}  // namespace tg
