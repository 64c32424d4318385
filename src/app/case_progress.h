// The progress of a case table on standard error when that is a terminal:
// one line, written over in place at most four times a second, with the
// cases done, the cases a second and the time left. It is wiped before any
// other line is written to the same stream and at the end, so what stays
// on the terminal is the run's own messages.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

namespace tg {

// "  1234 of 100000 cases  5678 a second  0:17 left"; the rate and the time
// left once a case is done and time has passed.
std::string progressLine(std::size_t done, std::size_t total, double seconds);

class CaseProgress {
 public:
  // Nothing is shown when `out` is null. `clock` gives seconds.
  CaseProgress(std::ostream* out, std::size_t total, std::function<double()> clock);

  void update(std::size_t done);
  void wipe();

 private:
  std::ostream* out_;
  std::size_t total_;
  std::function<double()> clock_;
  double start_ = 0, shownAt_ = 0;
  std::size_t shownLength_ = 0;  // of the line now on the terminal; 0 for none
};

}  // namespace tg
