// Failures that abandon a command. Each carries the failure number that the
// general error handler shows (5 illegal call, 6 overflow, 9 subscript, 11
// division by zero, 24..27 printer, 52..76 files and disks).
#pragma once

#include <stdexcept>
#include <string>

namespace tg {

class Failure : public std::runtime_error {
 public:
  explicit Failure(int number, const std::string& what = "")
      : std::runtime_error(what.empty() ? "failure " + std::to_string(number) : what),
        number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Thrown by the exit question when the user confirms; main() ends with status.
struct ProgramExit {
  int status = 0;
};

}  // namespace tg
