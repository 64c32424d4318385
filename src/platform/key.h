// A key as the program sees it: an ordinary character code (code page 437)
// or an extended key's scan code.
#pragma once

#include <cstdint>

namespace tg {

struct KeyEvent {
  bool extended = false;
  std::uint8_t code = 0;
  bool operator==(const KeyEvent&) const = default;
};

// Scan codes of the extended keys the program acts on.
namespace scan {
constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67,
                       F10 = 68;
constexpr std::uint8_t ShiftF1 = 84, ShiftF2 = 85, ShiftF3 = 86, ShiftF4 = 87, ShiftF5 = 88, ShiftF6 = 89,
                       ShiftF7 = 90, ShiftF8 = 91, ShiftF9 = 92, ShiftF10 = 93;
constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81,
                       Ins = 82, Del = 83;
constexpr std::uint8_t CtrlLeft = 115, CtrlRight = 116;
}  // namespace scan

namespace ascii {
constexpr std::uint8_t Backspace = 8, Tab = 9, Enter = 13, Esc = 27;
}

inline KeyEvent ordinaryKey(std::uint8_t code) { return KeyEvent{false, code}; }
inline KeyEvent extendedKey(std::uint8_t code) { return KeyEvent{true, code}; }

}  // namespace tg
