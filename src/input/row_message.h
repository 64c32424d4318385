// A message alone on row 3, yellow on red, until a key is read with the
// clock standing still, so the date and time cannot cover it. What the
// screen shows afterwards is the caller's.
#pragma once

#include <string>

#include "ui/ui.h"

namespace tg {

KeyEvent showMessageUntilKey(Ui& ui, const std::string& message);

// A note on row 3 that stays while the next key is awaited: at most
// kNoteWidth characters, so that the key reader's indicator, the unsaved
// mark and the date (columns 50 on) leave it whole.
constexpr std::size_t kNoteWidth = 48;
void showNote(Ui& ui, const std::string& note, ColourPair colour);
// `text` in at most `width` characters: when longer, its start gives way
// to "..." (a file name keeps its last, telling part).
std::string shortenedFromLeft(const std::string& text, std::size_t width);
// The same with the error tone before the wait: a refusal.
KeyEvent showRefusal(Ui& ui, const std::string& message);

// A message of F9 on row 3 in the same colours, at most
// kAfterRecalcMessageWidth characters from column 1: left of the
// recalculation indicator, date and clock that the key reader shows from
// column 50, so it stays until row 3 is written again.
constexpr std::size_t kAfterRecalcMessageWidth = 48;
void showAfterRecalcMessage(Console& con, const std::string& message);

}  // namespace tg
