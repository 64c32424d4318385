#include "input/row_message.h"

#include "input/key_reader.h"
#include "screen/draw.h"
#include "ui/colours.h"

namespace tg {

namespace {

constexpr int kMessageRow = 3;

void showOnMessageRow(Console& con, const std::string& message) {
  con.setCursorVisible(false);
  blankRow(con, kMessageRow);
  con.setColour(colours::kMessage);
  con.writeAt(kMessageRow, 1, message);
}

}  // namespace

void showAfterRecalcMessage(Console& con, const std::string& message) {
  con.setColour(colours::kMessage);
  con.writeAt(kMessageRow, 1, message.substr(0, kAfterRecalcMessageWidth));
}

KeyEvent showMessageUntilKey(Ui& ui, const std::string& message) {
  showOnMessageRow(ui.console, message);
  return waitForKey(ui);
}

KeyEvent showRefusal(Ui& ui, const std::string& message) {
  showOnMessageRow(ui.console, message);
  ui.errorTone();
  return waitForKey(ui);
}

void showNote(Ui& ui, const std::string& note, ColourPair colour) {
  Console& con = ui.console;
  blankRow(con, kMessageRow);
  con.setColour(colour);
  con.writeAt(kMessageRow, 1, note.substr(0, kNoteWidth));
}

std::string shortenedFromLeft(const std::string& text, std::size_t width) {
  constexpr std::string_view kDots = "...";
  if (text.size() <= width) return text;
  if (width <= kDots.size()) return text.substr(text.size() - width);
  return std::string(kDots) + text.substr(text.size() - (width - kDots.size()));
}

}  // namespace tg
