#include "input/key_reader.h"

#include <chrono>
#include <cstdio>

namespace tg {

namespace {

constexpr auto kClockPoll = std::chrono::milliseconds(250);

std::string dateText(const ClockReading& now) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", now.month % 100, now.day % 100, now.year % 10000);
  return buf;
}

std::string timeText(const ClockReading& now) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", now.hour % 100, now.minute % 100, now.second % 100);
  return buf;
}

// Fills the key state from one event.
void storeKey(Program& p, KeyEvent key, int letterShift) {
  KeyState& k = p.keys;
  k.keyCode = key.code;
  if (key.extended) {
    k.extKeyChar = std::string(1, static_cast<char>(key.code));
    k.keyText = std::string(1, '\0') + k.extKeyChar;
  } else {
    int code = key.code > 96 ? key.code - letterShift : key.code;
    k.extKeyChar.clear();
    k.keyText = std::string(1, static_cast<char>(code));
  }
}

void readKeyShifted(Program& p, int letterShift) {
  p.keys.keyText.clear();
  p.keys.extKeyChar.clear();
  p.keys.keyCode = 0;
  Console& con = p.console;
  con.setColour(7, 0);
  con.writeAt(3, 50, p.sheet.recalcIndicator);
  con.locate(3, 58);
  con.print(dateText(p.platform.now()));
  // The clock ticks only here, while the reader waits.
  int shownSecond = -1;
  for (;;) {
    if (auto key = p.platform.waitKey(kClockPoll)) {
      storeKey(p, *key, letterShift);
      return;
    }
    ClockReading now = p.platform.now();
    if (now.second != shownSecond) {
      shownSecond = now.second;
      showClock(p);
    }
  }
}

}  // namespace

void readKey(Program& p) { readKeyShifted(p, 0); }
void readKeyUpper(Program& p) { readKeyShifted(p, 32); }

void showClock(Program& p) { p.console.writeAt(3, 72, timeText(p.platform.now())); }

KeyEvent waitForKey(Program& p) {
  for (;;) {
    if (auto key = p.platform.waitKey(std::chrono::milliseconds(1000))) return *key;
  }
}

}  // namespace tg
