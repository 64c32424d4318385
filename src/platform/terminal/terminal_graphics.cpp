#include "platform/terminal/terminal_graphics.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/devices/braille.h"
#include "platform/devices/device_attributes.h"
#include "platform/devices/picture_forms.h"
#include "platform/devices/sixel.h"
#include "platform/terminal_size.h"

namespace tg {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kAnswerWait{150};

void writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // the terminal is gone; the next key wait finds out
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The terminal's answer to the device-attributes query, collected for at
// most kAnswerWait. What came besides it (keys typed meanwhile) goes back
// to curses, in order.
bool askForSixel() {
  writeAll(kDeviceAttributesQuery);
  std::string got;
  std::optional<DeviceAttributes> answer;
  const Clock::time_point deadline = Clock::now() + kAnswerWait;
  while (!(answer = findDeviceAttributes(got))) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (left <= 0 || ::poll(&fd, 1, static_cast<int>(left)) <= 0) break;
    char buffer[256];
    ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  if (answer) got.erase(answer->begin, answer->end - answer->begin);
  for (std::size_t i = got.size(); i-- > 0;) ungetch(static_cast<unsigned char>(got[i]));
  return answer && answer->sixel;
}

// A picture 640 x 400 pixels in size fits, with a text row to spare below
// it for the cursor (else the terminal scrolls the picture's top away),
// unless the terminal says its window is smaller. Many report no pixel size
// at all; they get the picture.
bool pictureFits() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_xpixel == 0 || size.ws_ypixel == 0 ||
      size.ws_row == 0)
    return true;
  return size.ws_xpixel >= kPictureWidth && size.ws_ypixel >= kPictureHeight + size.ws_ypixel / size.ws_row;
}

}  // namespace

void TerminalGraphics::show(const GraphicsScreen& screen) {
  screen_ = screen;
  painted_ = false;
}

bool TerminalGraphics::sixelTerminal() {
  if (!sixel_) sixel_ = askForSixel();
  return *sixel_;
}

void TerminalGraphics::present(bool force, const TerminalGlyphs& glyphs) {
  if (!screen_ || (painted_ && !force)) return;
  if (savedCursor_ < 0) savedCursor_ = curs_set(0);
  leaveok(stdscr, TRUE);
  switch (shownPictureForm({sixelTerminal(), pictureFits()})) {
    case ShownPictureForm::Sixel:
      presentSixel();
      break;
    case ShownPictureForm::Braille:
      presentBraille(glyphs);
      break;
  }
  painted_ = true;
  repaint_ = true;
}

// Curses clears the terminal first and is told nothing of the picture; the
// page that follows is painted from a cleared terminal again.
void TerminalGraphics::presentSixel() {
  clearok(curscr, TRUE);
  werase(stdscr);
  wnoutrefresh(stdscr);
  doupdate();
  std::fflush(stdout);
  writeAll("\x1b[H" + sixelPicture(*screen_));
}

// A terminal a row short leaves out the chart's last row (its X title) when
// that is blank, else its first.
void TerminalGraphics::presentBraille(const TerminalGlyphs& glyphs) {
  const BrailleFrame frame = brailleFrame(*screen_);
  const auto& lastRow = frame[kGraphicsTextRows - 1];
  const bool lastBlank = std::all_of(lastRow.begin(), lastRow.end(), [](char32_t c) { return c == U' '; });
  const int first = firstShownRow(LINES, lastBlank) - 1;
  std::array<cchar_t, kGraphicsTextCols> line;
  for (int row = first; row < kGraphicsTextRows && row - first < LINES; ++row) {
    for (int col = 0; col < kGraphicsTextCols; ++col) line[col] = glyphs.glyph(frame[row][col], A_NORMAL, 0);
    mvwadd_wchnstr(stdscr, row - first, 0, line.data(), kGraphicsTextCols);
  }
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalGraphics::end() {
  screen_.reset();
  painted_ = false;
  if (savedCursor_ >= 0) curs_set(savedCursor_);
  savedCursor_ = -1;
}

bool TerminalGraphics::takeRepaint() {
  bool repaint = repaint_;
  repaint_ = false;
  return repaint;
}

}  // namespace tg
