#include "platform/terminal/terminal_keyboard.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cwchar>
#include <string_view>

namespace tg {

namespace {

KeyDecoder::Time clockNow() {
  return std::chrono::duration_cast<KeyDecoder::Time>(std::chrono::steady_clock::now().time_since_epoch());
}

std::optional<std::string> terminfoString(std::string_view name) {
  const char* value = tigetstr(std::string(name).c_str());
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return std::nullopt;
  return std::string(value);
}

// In a single-byte locale other than ASCII (Latin-1, ...) the bytes above
// 127 are its characters; in UTF-8 and ASCII none are.
KeyDecoder::HighBytes localeHighBytes() {
  KeyDecoder::HighBytes high{};
  if (std::string_view(nl_langinfo(CODESET)) == "UTF-8") return high;
  for (int byte = 128; byte < 256; ++byte) {
    const wint_t ch = std::btowc(byte);
    if (ch != WEOF) high[static_cast<std::size_t>(byte - 128)] = static_cast<char32_t>(ch);
  }
  return high;
}

// xterm sends Alt as 8-bit Meta unless told otherwise, and in a UTF-8
// locale that is the UTF-8 form of a Latin-1 letter: Alt-1 would type "±".
// Asked to send Esc before the key instead (its mode 1036, saved first and
// restored at the end), it sends what every other terminal sends. Others
// with TERM=xterm* take no notice of the mode.
bool xtermFamily() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term).starts_with("xterm");
}
constexpr std::string_view kMetaSendsEscape = "\x1b[?1036s\x1b[?1036h";
constexpr std::string_view kMetaModeBack = "\x1b[?1036r";

void writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n <= 0) return;  // the terminal is gone
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

TerminalKeyboard::TerminalKeyboard() : decoder_(keySequences(terminfoString), localeHighBytes()) {
  keypad(stdscr, FALSE);
  if (xtermFamily()) {
    putp(std::string(kMetaSendsEscape).c_str());
    resetBytes_ = kMetaModeBack;
  }
}

TerminalKeyboard::~TerminalKeyboard() { writeAll(resetBytes_); }

// Takes what has arrived, waiting at most `waitMs` for its first byte;
// false when the terminal changed its size. Curses reads the first byte (it
// also tells of a resize); the rest of what has come, the other bytes of a
// key's sequence, is read in one go instead of a call of curses per byte.
bool TerminalKeyboard::fetch(int waitMs, Reading& reading) {
  wtimeout(stdscr, waitMs);
  const int ch = wgetch(stdscr);
  if (ch == KEY_RESIZE) reading.resized = true;
  if (ch < 0 || ch > 0xFF) return !reading.resized;
  char bytes[256];
  bytes[0] = static_cast<char>(ch);
  std::size_t count = 1;
  pollfd waiting{STDIN_FILENO, POLLIN, 0};
  if (::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN) != 0) {
    const ssize_t n = ::read(STDIN_FILENO, bytes + 1, sizeof bytes - 1);
    if (n > 0) count += static_cast<std::size_t>(n);
  }
  decoder_.add(std::string_view(bytes, count), clockNow());
  return true;
}

TerminalKeyboard::Reading TerminalKeyboard::read(int timeoutMs) {
  Reading reading;
  const KeyDecoder::Time deadline = clockNow() + KeyDecoder::Time(timeoutMs);
  // With bytes held, the first look takes only what is already there; with
  // none, it is the wait itself.
  int waitMs = decoder_.decideBy() ? 0 : timeoutMs;
  for (;;) {
    if (!fetch(waitMs, reading)) return reading;
    const KeyDecoder::Time now = clockNow();
    reading.key = decoder_.take(now);
    if (reading.key || now >= deadline) return reading;
    KeyDecoder::Time until = deadline;
    if (auto by = decoder_.decideBy(); by && *by < until) until = *by;
    waitMs = static_cast<int>((until - now).count());
  }
}

}  // namespace tg
