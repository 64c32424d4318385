// Printer ports: where the bytes of one print job go. A destination that
// starts with "|" is a command run by /bin/sh with the printout on its
// standard input; anything else is a file, appended to. A new kind of
// printer destination is one more port here, chosen in openPrinterPort.
// The job around a port (line wrapping, one job per print command) is
// printer.h's.
//
// No port can hold the program: while a destination takes nothing, the
// job's stop question (Esc, on the terminal also a signal) is asked at
// least every kStopPoll, and a yes stops the job at once, a command with
// its whole process group.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tg {

// Whether the user wants the job stopped now. It may also throw (a signal
// that ends the program); the port is stopped before the exception goes on.
using PrinterStop = std::function<bool()>;

inline constexpr std::chrono::milliseconds kStopPoll{20};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Sends bytes; a failure (PrinterFailure) leaves the port closed.
  virtual void write(std::string_view bytes) = 0;
  // Closes the port and checks that the destination took everything.
  virtual void finish() = 0;
  // Esc between two pieces: nothing more is sent. What was sent stays
  // sent; a command that does not end at once is stopped, which fails.
  virtual void stop() = 0;
  // Closes the port without checking; a command that does not end soon
  // (or when the stop question says so) is stopped.
  virtual void abandon() noexcept = 0;
  // A command's every run is a printout of its own, begun at the margin; a
  // file goes on where the last job left its line.
  virtual bool freshPage() const = 0;
};

// The port for `destination` as given to --printer (not empty): a file's
// absolute path is `hostPath`. `wait` bounds how long the destination may
// take nothing; `stop` is the job's stop question (may be empty). Fails
// with a PrinterFailure naming the destination.
std::unique_ptr<PrinterPort> openPrinterPort(const std::string& destination, const std::string& hostPath,
                                             std::chrono::milliseconds wait, PrinterStop stop);

// What a printer command writes to its error output. The first kKept
// bytes are kept and the rest is read and dropped, so that a command that
// floods it costs no memory; the first lines explain a failure.
class CommandErrors {
 public:
  static constexpr std::size_t kKept = 64 * 1024;

  void take(std::string_view bytes);
  std::size_t keptBytes() const { return kept_.size(); }
  // The first lines that hold something, joined by "; " and cut to about
  // 100 characters, in parentheses after a blank; empty when there were
  // none.
  std::string firstLines() const;

 private:
  std::string kept_;
};

// Stops every printer command still running, with its process group, and
// nothing else: for a signal handler on the program's way out (it only
// reads atomics and calls kill).
void stopPrinterCommandsNow() noexcept;

}  // namespace tg
