// A key as the program sees it: an ordinary character code (code page 437)
// or an extended key's scan code. The named keys below are what dispatch
// code compares with; key_names.h gives test scripts and messages the names.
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
// No key of the keyboard: what a terminal too small to show the page sends
// when the user asks to leave there (terminal_size.h). The key reader
// answers it with the exit question.
constexpr std::uint8_t ExitRequest = 255;
}  // namespace scan

namespace ascii {
constexpr std::uint8_t Backspace = 8, Tab = 9, Enter = 13, Esc = 27;
// Control keys arrive as their codes: Ctrl-Y 25, Ctrl-Z 26.
constexpr std::uint8_t CtrlY = 25, CtrlZ = 26;
}

constexpr KeyEvent ordinaryKey(std::uint8_t code) { return KeyEvent{false, code}; }
constexpr KeyEvent extendedKey(std::uint8_t code) { return KeyEvent{true, code}; }

namespace keys {
constexpr KeyEvent Backspace = ordinaryKey(ascii::Backspace), Tab = ordinaryKey(ascii::Tab),
                   Enter = ordinaryKey(ascii::Enter), Esc = ordinaryKey(ascii::Esc);
constexpr KeyEvent CtrlY = ordinaryKey(ascii::CtrlY), CtrlZ = ordinaryKey(ascii::CtrlZ);
constexpr KeyEvent F1 = extendedKey(scan::F1), F2 = extendedKey(scan::F2), F5 = extendedKey(scan::F5),
                   F6 = extendedKey(scan::F6), F9 = extendedKey(scan::F9);
constexpr KeyEvent ShiftF2 = extendedKey(scan::ShiftF2), ShiftF3 = extendedKey(scan::ShiftF3),
                   ShiftF4 = extendedKey(scan::ShiftF4), ShiftF5 = extendedKey(scan::ShiftF5),
                   ShiftF8 = extendedKey(scan::ShiftF8), ShiftF9 = extendedKey(scan::ShiftF9),
                   ShiftF10 = extendedKey(scan::ShiftF10);
constexpr KeyEvent Home = extendedKey(scan::Home), Up = extendedKey(scan::Up), PgUp = extendedKey(scan::PgUp),
                   Left = extendedKey(scan::Left), Right = extendedKey(scan::Right), End = extendedKey(scan::End),
                   Down = extendedKey(scan::Down), PgDn = extendedKey(scan::PgDn), Ins = extendedKey(scan::Ins),
                   Del = extendedKey(scan::Del), CtrlLeft = extendedKey(scan::CtrlLeft),
                   CtrlRight = extendedKey(scan::CtrlRight);
constexpr KeyEvent ExitRequest = extendedKey(scan::ExitRequest);
}  // namespace keys

}  // namespace tg
