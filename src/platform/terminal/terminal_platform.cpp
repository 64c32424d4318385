#include "platform/terminal/terminal_platform.h"

#include <curses.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "platform/terminal_size.h"
#include "platform/terminal/terminal_graphics.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_signals.h"

// Last: its capability macros (lines, columns, ...) would clash with names
// in the headers above.
#include <term.h>

namespace tg {

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kPollPaintInterval{50};                 // at most 20 repaints a second while polling
constexpr milliseconds kProgressInterval{1};                   // at most one progress step shown a millisecond
constexpr milliseconds kLongestRead{250};                      // how long a signal may wait to be noticed
constexpr milliseconds kLongestWait = std::chrono::hours(24);  // "for ever" must not overflow the clock

// Only the character type follows the user's locale (curses needs it for
// UTF-8); numbers keep the C locale's decimal point. A locale that is not
// UTF-8 (LANG=C among them) gets no UTF-8: the screen keeps to the
// terminal's line drawing and ASCII (terminal_glyphs.h).
void chooseCharacterLocale() {
  if (!std::setlocale(LC_CTYPE, "")) std::setlocale(LC_CTYPE, "C");
}

bool hasCapability(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

// Asks the terminal description, before anything is sent to the terminal,
// whether it shows colours.
bool terminalHasColours() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0')
    throw TerminalUnavailable("TERM is not set; start thermogrid in a terminal");
  if (std::string_view(term) == "dumb") return false;
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    if (error == 1) return false;  // a hard-copy terminal
    if (error == 0) throw TerminalUnavailable(std::string("unknown terminal type '") + term + "'");
    throw TerminalUnavailable("no terminal descriptions (terminfo) found");
  }
  bool colours = tigetnum("colors") >= 8 && (hasCapability("setaf") || hasCapability("setf"));
  del_curterm(cur_term);
  return colours;
}

// What leaves curses' screen: the end of the alternate screen, plain
// attributes, the normal cursor, the keypad back in its local mode. Padding
// marks ("$<5>") are dropped; a signal handler cannot wait for them.
std::string resetBytes() {
  std::string bytes;
  for (const char* name : {"rmcup", "sgr0", "cnorm", "rmkx"}) {
    if (!hasCapability(name)) continue;
    std::string_view text = tigetstr(name);
    while (!text.empty()) {
      std::size_t pad = text.find("$<");
      bytes += text.substr(0, pad);
      if (pad == std::string_view::npos) break;
      std::size_t end = text.find('>', pad);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
  }
  return bytes;
}

}  // namespace

struct TerminalPlatform::Session {
  SCREEN* terminal = nullptr;
  std::unique_ptr<TerminalScreen> screen;
  std::unique_ptr<TerminalKeyboard> keyboard;
  TerminalGraphics graphics;
};

TerminalPlatform::TerminalPlatform() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw TerminalUnavailable("standard input and output must be a terminal");
  chooseCharacterLocale();
  colour_ = terminalHasColours();
  if (!colour_) return;
  try {
    start();
  } catch (...) {
    restore();
    throw;
  }
}

TerminalPlatform::~TerminalPlatform() { restore(); }

void TerminalPlatform::start() {
  // Installed before curses starts, so that curses leaves these signals to us.
  signals_ = std::make_unique<TerminationSignals>();
  termios saved{};
  tcgetattr(STDIN_FILENO, &saved);
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) throw TerminalUnavailable("cannot set up the terminal");
  session_ = std::make_unique<Session>();
  session_->terminal = terminal;
  raw();  // Ctrl-C, Ctrl-S, Ctrl-Z arrive as keys, as on the original keyboard
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Curses would look for typed-ahead keys twice in every update (a system
  // call each) to leave the update half done for them; the repaints are a
  // few cells and the page stays the truth, so every update is finished.
  typeahead(-1);
  // Until curses has been through endwin() and back once, it writes its
  // output out at every cursor movement: a repaint of a few changed cells
  // went out as one write(2) per row, each a wake-up of the terminal. Once
  // through, before anything is shown, a repaint goes out in one write.
  endwin();
  doupdate();
  session_->screen = std::make_unique<TerminalScreen>();
  session_->keyboard = std::make_unique<TerminalKeyboard>();
  signals_->setEmergencyReset(saved, resetBytes() + session_->keyboard->resetBytes());
}

void TerminalPlatform::restore() {
  if (session_) {
    signals_->clearEmergencyReset();
    endwin();
    delscreen(session_->terminal);
    session_.reset();
  }
  signals_.reset();
}

// Signals noted by the handlers (terminal_signals.h), seen at every key
// wait and poll: the way out, a suspension with the terminal given back
// meanwhile, a repaint after the process went on.
void TerminalPlatform::exitOnSignal() {
  if (!signals_) return;
  if (int sig = signals_->pending()) throw ProgramExit{128 + sig, sig};
  if (signals_->takeSuspend()) {
    endwin();
    signals_->stopHere();
  }
  if (signals_->takeContinued()) {
    reset_prog_mode();  // the mode a shell may have changed while it was stopped
    present(true);
  }
}

// A graphics screen, while one is shown, takes the page's place; the page
// comes back from a cleared terminal.
void TerminalPlatform::present(bool force) {
  TerminalGraphics& graphics = session_->graphics;
  if (graphics.showing() && !session_->screen->tooSmall()) {
    graphics.present(force, session_->screen->glyphs());
  } else {
    session_->screen->present(console(), graphics.takeRepaint() || force, exitQuestionOpen());
  }
  lastPresent_ = Clock::now();
}

std::optional<KeyEvent> TerminalPlatform::readKey(milliseconds timeout) {
  Clock::time_point deadline = Clock::now() + std::clamp(timeout, milliseconds(0), kLongestWait);
  for (;;) {
    exitOnSignal();
    auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    auto reading =
        session_->keyboard->read(static_cast<int>(std::clamp(left, milliseconds(0), kLongestRead).count()));
    if (reading.resized) present(true);
    if (reading.key && session_->screen->tooSmall()) reading.key = keyWhileTooSmall(*reading.key, exitQuestionOpen());
    if (reading.key) return reading.key;
    if (Clock::now() >= deadline) return std::nullopt;
  }
}

std::optional<KeyEvent> TerminalPlatform::waitKey(milliseconds timeout) {
  if (!session_) throw ProgramExit{1};  // nothing to wait on without a terminal
  present(false);
  std::optional<KeyEvent> key = readKey(timeout);
  if (key && endsGraphics(*key)) session_->graphics.end();
  // The terminal shows the page as it stands when the key comes: a long
  // operation that polls is painted once it has run for the interval, and
  // one that ends sooner only when the next wait paints its result.
  if (key) lastPresent_ = Clock::now();
  return key;
}

void TerminalPlatform::showGraphics(const GraphicsScreen& screen) {
  if (session_) session_->graphics.show(screen);
}

std::optional<KeyEvent> TerminalPlatform::pollKey() {
  if (!session_) return std::nullopt;
  if (Clock::now() - lastPresent_ >= kPollPaintInterval) present(false);
  return readKey(milliseconds(0));
}

bool TerminalPlatform::progressDueNow() {
  const Clock::time_point now = Clock::now();
  if (now - lastProgress_ < kProgressInterval) return false;
  lastProgress_ = now;
  return true;
}

ClockReading TerminalPlatform::now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void TerminalPlatform::reportFatal(const std::string& message) {
  restore();
  std::fputs((message + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void TerminalPlatform::ringTone(int, int) {
  if (session_) ::beep();  // curses' bell, not Platform::beep()
}

}  // namespace tg
