// Failures that abandon a command, and the one table of their numbers: the
// general error handler shows the number, the disk-error report chooses its
// message by it. Platform code throws Failure where the cause is known and
// catches it only where a handler belongs.
#pragma once

#include <stdexcept>
#include <string>

namespace tg {

// Failures of the machine and of the arithmetic.
namespace failures {
enum FailureNumber {
  kIllegalCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kOutOfStringSpace = 14,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
};
}  // namespace failures

// Failures of files and devices (errno -> code in file_service.h).
enum FileErrorCode {
  kLibraryNotLoaded = 48,  // a library opened at first use is missing or broken
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kFileDiskError = 57,
  kDiskFull = 61,
  kBadFileName = 64,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kPathFileAccess = 75,
  kPathNotFound = 76,
};

class Failure : public std::runtime_error {
 public:
  explicit Failure(int number, const std::string& what = "")
      : std::runtime_error(what.empty() ? "failure " + std::to_string(number) : what),
        number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Thrown by the exit question when the user confirms, and by the terminal
// when a signal ends the program; main() ends with the status, or dies of
// the signal once the terminal is given back.
struct ProgramExit {
  int status = 0;
  int signal = 0;
};

}  // namespace tg
