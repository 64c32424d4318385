// The memory-only platform of the tests: a script of keys in, the console
// pages (and the last graphics screen shown) out. Time passes only when the
// script says so, and a script that runs out while the program waits for a
// key ends the run (ScriptExhausted), so no test can hang.
#pragma once

#include <deque>
#include <string>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/graphics_screen.h"
#include "platform/platform.h"

namespace tg {

struct ScriptExhausted : std::exception {
  const char* what() const noexcept override { return "key script ran out"; }
};

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();

  // Keys typed ahead; each arrives when the program next waits for a key.
  void pushKey(KeyEvent key);
  // Named keys ("F9", "Shift-F2", "Enter") and plain characters: an argument
  // that is not a key name is typed character by character.
  void keys(std::initializer_list<std::string_view> items);
  void type(std::string_view text);
  // A key that arrives while a long operation polls, after `polls` polls.
  void pushPolledKey(KeyEvent key, int polls = 0);
  // The user waits `seconds` without typing: the clock runs on.
  void pushIdle(int seconds);
  // A device fault: the program's next wait for a key throws Failure(number),
  // as a failure inside whatever command is waiting.
  void pushFailure(int number);
  bool scriptEmpty() const { return script_.empty(); }

  std::optional<KeyEvent> waitKey(std::chrono::milliseconds timeout) override;
  std::optional<KeyEvent> pollKey() override;
  ClockReading now() override { return clock_; }
  bool colourDisplay() const override { return colour_; }
  void showGraphics(const GraphicsScreen& screen) override;
  void reportFatal(const std::string& message) override { fatalMessages_.push_back(message); }
  const std::vector<std::string>& fatalMessages() const { return fatalMessages_; }

  void setColourDisplay(bool colour) { colour_ = colour; }
  void advanceClock(int seconds);

  // Shown-page text and colours for assertions.
  std::string shownRow(int row) const;
  std::string pageRow(int page, int row) const;
  ScreenCell shownCell(int row, int col) const;
  const std::vector<std::pair<int, int>>& tones() const { return tones_; }
  int waitsForKey() const { return waits_; }
  // The last graphics screen shown (kept after it has gone), and whether it
  // is still in place of the page.
  const std::optional<GraphicsScreen>& lastGraphics() const { return lastGraphics_; }
  bool graphicsShown() const { return graphicsShown_; }

 protected:
  void ringTone(int hertz, int ticks) override { tones_.emplace_back(hertz, ticks); }

 private:
  struct Item {
    enum class Kind { Key, PolledKey, Idle, Failure } kind;
    KeyEvent key;
    int amount = 0;  // polls before a polled key, milliseconds of an idle wait, a failure number
  };
  std::deque<Item> script_;
  ClockReading clock_{1991, 3, 15, 14, 5, 9};
  bool colour_ = true;
  int msIntoSecond_ = 0;  // the clock's milliseconds past its second
  int waits_ = 0;
  std::vector<std::pair<int, int>> tones_;
  std::vector<std::string> fatalMessages_;
  std::optional<GraphicsScreen> lastGraphics_;
  bool graphicsShown_ = false;
};

}  // namespace tg
