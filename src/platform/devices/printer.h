// The printer ("LPT1:"). Printer output goes where --printer DEST says: to a
// file (appended), or with DEST = |COMMAND to the standard input of
// /bin/sh -c COMMAND; without --printer to |lp when lp is on the PATH. The
// device wraps lines longer than its line width, as the real one did.
//
// Each print command is one job: startJob opens the destination (starts the
// command) at the beginning of Go, Eject-page or Formulas, finishJob at its
// end sends the rest, closes it and checks that all of it was taken (the
// command's exit status); stopJob ends it after Esc. A printout never disappears
// silently: no printer, a destination that cannot be opened or written, a
// command that cannot start, stalls, stops reading or ends with a non-zero
// status all fail with a PrinterFailure whose text names the destination
// and the reason, for row 3. The destinations themselves are the ports of
// printer_ports.h; what the printout holds is print/'s job.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/devices/printer_ports.h"
#include "platform/failure.h"

namespace tg {

// A printer failure is failures::kDeviceTimeout when the destination took
// nothing for too long, failures::kDeviceFault otherwise.

class PrinterFailure : public Failure {
 public:
  PrinterFailure(int number, const std::string& reason) : Failure(number, reason) {}
};

// "|lp" when an executable lp is found in `searchPath` (directories
// separated by ":"), otherwise empty: no printer.
std::string defaultPrinterDestination(std::string_view searchPath);
// The same from the PATH of the environment.
std::string defaultPrinterDestination();

inline constexpr std::chrono::milliseconds kPrinterWait{30000};

class Printer {
 public:
  // `destination` as given to --printer; empty: the default. A relative
  // file name is taken from the current directory now, so that a later
  // Path does not move the printouts. `wait` bounds how long a destination
  // may take nothing (and a command may run on after its input ended).
  explicit Printer(const std::string& destination, std::chrono::milliseconds wait = kPrinterWait);
  ~Printer();  // a job still open is ended without checking
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The destination as given ("|lp" for the default); empty when none.
  const std::string& destination() const { return destination_; }

  // Characters per line before the device wraps (Go sets it); 80 at start.
  void setLineWidth(int width);
  int lineWidth() const { return lineWidth_; }

  // `stop` is asked while the destination takes nothing (printer_ports.h):
  // a yes stops the job at once and fails.
  void startJob(PrinterStop stop = {});
  // Sends raw bytes (startJob first). A failure ends the job.
  void send(std::string_view bytes);
  // Sends printer commands (the setup codes): they take no room on the
  // line, so they never make it wrap.
  void sendCodes(std::string_view bytes);
  void finishJob();
  // Esc between two pieces: the job ends with what was sent; a command
  // that does not end at once is stopped, which fails.
  void stopJob();
  // Ends an open job without checking it and without failing.
  void abandonJob() noexcept;
  bool jobOpen() const { return port_ != nullptr; }

 private:
  std::string wrapped(std::string_view bytes);
  void write(std::string_view bytes);

  std::string destination_;
  std::string hostPath_;  // file destinations: absolute
  std::chrono::milliseconds wait_;
  int lineWidth_ = 80;
  int column_ = 0;  // characters on the current line
  std::unique_ptr<PrinterPort> port_;
};

// One job on a printer: started on construction, ended unchecked on
// destruction unless finish() ran, so an exception cannot leave it open.
class PrinterJob {
 public:
  explicit PrinterJob(Printer& printer, PrinterStop stop = {}) : printer_(printer) {
    printer_.startJob(std::move(stop));
  }
  ~PrinterJob() { printer_.abandonJob(); }
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;

  void send(std::string_view bytes) { printer_.send(bytes); }
  void sendCodes(std::string_view bytes) { printer_.sendCodes(bytes); }
  void finish() { printer_.finishJob(); }
  void stop() { printer_.stopJob(); }

 private:
  Printer& printer_;
};

}  // namespace tg
