// What the program needs from the machine besides the console: keys, the
// clock, sound, the colour check and showing the graphics screen. Two backends implement it: headless/
// (memory only, for tests) and terminal/ (ncursesw, for the program).
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/key.h"

namespace tg {

// The graphics screen (platform/graphics/graphics_screen.h), which the
// backends show; this header needs only its name.
class GraphicsScreen;

struct ClockReading {
  int year = 1991, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  Console& console() { return console_; }
  const Console& console() const { return console_; }

  // Shows the shown page, then waits at most `timeout` for a key; nothing
  // on timeout. The only place where the program blocks.
  virtual std::optional<KeyEvent> waitKey(std::chrono::milliseconds timeout) = 0;
  // A key if one is already waiting, never blocking. Long operations call
  // it between steps; the terminal also shows progress here, at most about
  // twenty times a second.
  virtual std::optional<KeyEvent> pollKey() = 0;
  // Asked before each step of a long operation (a cell of F9): whether to
  // show its progress and poll for Esc at this step. The headless console
  // says yes at every step, so tests see each one; the terminal about once
  // a millisecond, where a poll is a system call and a step may take far
  // less. The backend is asked only at every progressStride()-th step.
  bool progressDue() {
    if (++stepsSinceAsked_ < progressStride()) return false;
    stepsSinceAsked_ = 0;
    return progressDueNow();
  }

  // Shows `screen` in place of the shown page from the next wait for a key
  // until a wait returns a key (timeouts keep it, and so do the exit
  // request and the answer to the question it asks); then the page shows
  // again. The screen is copied: later drawing on it shows nothing.
  virtual void showGraphics(const GraphicsScreen& screen) = 0;

  virtual ClockReading now() = 0;
  virtual bool colourDisplay() const = 0;

  // A tone of `hertz` for `ticks` clock ticks (18.2 a second). The terminal
  // has only its bell; --quiet silences every tone.
  void tone(int hertz, int ticks) {
    if (!quiet_) ringTone(hertz, ticks);
  }
  // The standard beep of refused keys (the console's bell).
  void beep() { tone(800, 4); }
  void setQuiet(bool quiet) { quiet_ = quiet; }

  // A message that ends the program before the sheet is shown (no colour
  // display): the terminal prints it on its own line after leaving the
  // full-screen mode.
  virtual void reportFatal(const std::string& message) = 0;
  bool quiet() const { return quiet_; }

  // The exit question asked from a terminal too small to show the page is
  // open: the terminal lets every key through and shows the question.
  void setExitQuestionOpen(bool open) { exitQuestionOpen_ = open; }
  bool exitQuestionOpen() const { return exitQuestionOpen_; }

 protected:
  virtual void ringTone(int hertz, int ticks) = 0;
  // progressDue's backend: how many steps pass between two questions, and
  // the answer when one is asked.
  virtual int progressStride() const { return 1; }
  virtual bool progressDueNow() { return true; }
  // Whether a key that a wait returns takes the graphics screen away.
  bool endsGraphics(KeyEvent key) const { return key != keys::ExitRequest && !exitQuestionOpen_; }

 private:
  int stepsSinceAsked_ = 0;
  Console console_;
  bool quiet_ = false;
  bool exitQuestionOpen_ = false;
};

}  // namespace tg
