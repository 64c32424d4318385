#include "platform/devices/printer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/devices/printer_ports.h"

namespace tg {

namespace {

bool executableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string absolutePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  char buffer[4096];
  if (::getcwd(buffer, sizeof buffer) == nullptr) return path;
  return std::string(buffer) + "/" + path;
}

}  // namespace

std::string defaultPrinterDestination(std::string_view searchPath) {
  while (true) {
    const std::size_t colon = searchPath.find(':');
    std::string dir(searchPath.substr(0, colon));
    if (dir.empty()) dir = ".";
    if (executableFile(dir + "/lp")) return "|lp";
    if (colon == std::string_view::npos) return "";
    searchPath.remove_prefix(colon + 1);
  }
}

std::string defaultPrinterDestination() {
  const char* path = std::getenv("PATH");
  return defaultPrinterDestination(path != nullptr ? path : "/usr/bin:/bin");
}

Printer::Printer(const std::string& destination, std::chrono::milliseconds wait)
    : destination_(destination.empty() ? defaultPrinterDestination() : destination), wait_(wait) {
  if (!destination_.empty() && destination_.front() != '|') hostPath_ = absolutePath(destination_);
}

Printer::~Printer() { abandonJob(); }

void Printer::setLineWidth(int width) { lineWidth_ = std::clamp(width, 1, 255); }

void Printer::startJob(PrinterStop stop) {
  abandonJob();
  if (destination_.empty())
    throw PrinterFailure(failures::kDeviceFault, "No printer: lp is not on the PATH and no --printer was given");
  port_ = openPrinterPort(destination_, hostPath_, wait_, std::move(stop));
  if (port_->freshPage()) column_ = 0;
}

void Printer::send(std::string_view bytes) { write(wrapped(bytes)); }

void Printer::sendCodes(std::string_view bytes) { write(bytes); }

void Printer::write(std::string_view bytes) {
  if (!port_) throw PrinterFailure(failures::kDeviceFault, "Printer " + destination_ + ": no job started");
  try {
    port_->write(bytes);
  } catch (...) {
    abandonJob();
    throw;
  }
}

void Printer::finishJob() {
  if (!port_) return;
  std::unique_ptr<PrinterPort> port = std::move(port_);
  port->finish();
}

void Printer::stopJob() {
  if (!port_) return;
  std::unique_ptr<PrinterPort> port = std::move(port_);
  port->stop();
}

void Printer::abandonJob() noexcept {
  if (port_) port_->abandon();
  port_.reset();
}

// Line ends put the head back to the margin; control codes (setup codes,
// form feed) take no room; a printable character past the width goes on a
// new line.
std::string Printer::wrapped(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto code = static_cast<unsigned char>(ch);
    if (ch == '\r' || ch == '\n') {
      column_ = 0;
    } else if (code >= 32) {
      if (column_ >= lineWidth_) {
        out += "\r\n";
        column_ = 0;
      }
      ++column_;
    }
    out += ch;
  }
  return out;
}

}  // namespace tg
