#include "platform/key_names.h"

#include <array>

namespace tg {

namespace {
struct NamedKey {
  std::string_view name;
  KeyEvent key;
};

constexpr std::array kNamedKeys = {
    NamedKey{"Backspace", {false, ascii::Backspace}}, NamedKey{"Tab", {false, ascii::Tab}},
    NamedKey{"Enter", {false, ascii::Enter}},         NamedKey{"Esc", {false, ascii::Esc}},
    NamedKey{"Space", {false, ' '}},
    NamedKey{"Ctrl-Y", {false, ascii::CtrlY}},        NamedKey{"Ctrl-Z", {false, ascii::CtrlZ}},
    NamedKey{"F1", {true, scan::F1}},                 NamedKey{"F2", {true, scan::F2}},
    NamedKey{"F3", {true, scan::F3}},                 NamedKey{"F4", {true, scan::F4}},
    NamedKey{"F5", {true, scan::F5}},                 NamedKey{"F6", {true, scan::F6}},
    NamedKey{"F7", {true, scan::F7}},                 NamedKey{"F8", {true, scan::F8}},
    NamedKey{"F9", {true, scan::F9}},                 NamedKey{"F10", {true, scan::F10}},
    NamedKey{"Shift-F1", {true, scan::ShiftF1}},      NamedKey{"Shift-F2", {true, scan::ShiftF2}},
    NamedKey{"Shift-F3", {true, scan::ShiftF3}},      NamedKey{"Shift-F4", {true, scan::ShiftF4}},
    NamedKey{"Shift-F5", {true, scan::ShiftF5}},      NamedKey{"Shift-F6", {true, scan::ShiftF6}},
    NamedKey{"Shift-F7", {true, scan::ShiftF7}},      NamedKey{"Shift-F8", {true, scan::ShiftF8}},
    NamedKey{"Shift-F9", {true, scan::ShiftF9}},      NamedKey{"Shift-F10", {true, scan::ShiftF10}},
    NamedKey{"Home", {true, scan::Home}},             NamedKey{"Up", {true, scan::Up}},
    NamedKey{"PgUp", {true, scan::PgUp}},             NamedKey{"Left", {true, scan::Left}},
    NamedKey{"Right", {true, scan::Right}},           NamedKey{"End", {true, scan::End}},
    NamedKey{"Down", {true, scan::Down}},             NamedKey{"PgDn", {true, scan::PgDn}},
    NamedKey{"Ins", {true, scan::Ins}},               NamedKey{"Del", {true, scan::Del}},
    NamedKey{"Ctrl-Left", {true, scan::CtrlLeft}},    NamedKey{"Ctrl-Right", {true, scan::CtrlRight}},
    NamedKey{"Exit-Request", {true, scan::ExitRequest}},
};
}  // namespace

std::optional<KeyEvent> keyFromName(std::string_view name) {
  for (const NamedKey& entry : kNamedKeys)
    if (entry.name == name) return entry.key;
  return std::nullopt;
}

std::string keyName(KeyEvent key) {
  for (const NamedKey& entry : kNamedKeys)
    if (entry.key == key) return std::string(entry.name);
  if (key.extended) return "Scan-" + std::to_string(key.code);
  if (key.code >= 32 && key.code < 127) return std::string(1, static_cast<char>(key.code));
  return "Char-" + std::to_string(key.code);
}

}  // namespace tg
