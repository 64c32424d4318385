#include "app/case_progress.h"

#include <cmath>

namespace tg {

namespace {

constexpr double kShownEvery = 0.25;  // seconds

// 0:17, 12:05, 1:02:03
std::string durationText(double seconds) {
  const long total = std::lround(seconds);
  const long hours = total / 3600, minutes = total / 60 % 60, rest = total % 60;
  auto twoDigits = [](long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  if (hours > 0) return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
  return std::to_string(minutes) + ":" + twoDigits(rest);
}

}  // namespace

std::string progressLine(std::size_t done, std::size_t total, double seconds) {
  std::string line = "  " + std::to_string(done) + " of " + std::to_string(total) + " cases";
  if (done == 0 || seconds <= 0) return line;
  const double rate = static_cast<double>(done) / seconds;
  line += "  " + std::to_string(std::lround(rate)) + " a second";
  line += "  " + durationText(static_cast<double>(total - done) / rate) + " left";
  return line;
}

CaseProgress::CaseProgress(std::ostream* out, std::size_t total, std::function<double()> clock)
    : out_(out), total_(total), clock_(std::move(clock)) {
  if (out_) start_ = shownAt_ = clock_();
}

void CaseProgress::update(std::size_t done) {
  if (!out_) return;
  const double now = clock_();
  if (now - shownAt_ < kShownEvery) return;
  shownAt_ = now;
  const std::string line = progressLine(done, total_, now - start_);
  // Blanks over what is left of a longer line before it.
  const std::size_t pad = shownLength_ > line.size() ? shownLength_ - line.size() : 0;
  *out_ << '\r' << line << std::string(pad, ' ') << std::flush;
  shownLength_ = line.size();
}

void CaseProgress::wipe() {
  if (!out_ || shownLength_ == 0) return;
  *out_ << '\r' << std::string(shownLength_, ' ') << '\r' << std::flush;
  shownLength_ = 0;
}

}  // namespace tg
