// The program's platform on a real terminal, through ncursesw: the shown
// console page is painted when the program waits for a key (and, at most
// about twenty times a second, while a long operation polls), keys are read
// and translated, tones ring the bell, a graphics screen shows in the
// page's place while there is one. This directory is the only place that
// includes <curses.h>; the header keeps it out so that main() need not.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/platform.h"

namespace tg {

// The program cannot run here: not a terminal, or an unknown one.
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TerminationSignals;

class TerminalPlatform : public Platform {
 public:
  // Checks the terminal and, if it has colours, enters curses mode. A
  // terminal without colours is left untouched: colourDisplay() says so and
  // the program prints its message on the ordinary screen.
  TerminalPlatform();
  ~TerminalPlatform() override;

  // Leaves curses mode and gives the terminal back as it was; also done by
  // the destructor. Safe to call more than once.
  void restore();

  std::optional<KeyEvent> waitKey(std::chrono::milliseconds timeout) override;
  std::optional<KeyEvent> pollKey() override;
  ClockReading now() override;
  bool colourDisplay() const override { return colour_; }
  void showGraphics(const GraphicsScreen& screen) override;
  void reportFatal(const std::string& message) override;

 protected:
  void ringTone(int hertz, int ticks) override;
  // The clock is read at every 16th step only: reading it costs more than
  // a quick step.
  int progressStride() const override { return 16; }
  bool progressDueNow() override;

 private:
  void start();
  void present(bool force);
  // Reads for at most `timeout`; a resize repaints. Of the keys typed while
  // the terminal is too small only those asking to leave get through
  // (platform/terminal_size.h).
  std::optional<KeyEvent> readKey(std::chrono::milliseconds timeout);
  void exitOnSignal();

  struct Session;  // curses' screen with what paints it, shows graphics and reads keys

  bool colour_ = false;
  std::unique_ptr<TerminationSignals> signals_;
  std::unique_ptr<Session> session_;
  // The last paint, or the last key, when the page was as painted last.
  std::chrono::steady_clock::time_point lastPresent_{};
  std::chrono::steady_clock::time_point lastProgress_{};
};

}  // namespace tg
