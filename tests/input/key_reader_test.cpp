#include "input/key_reader.h"

#include <gtest/gtest.h>

#include "platform/key_names.h"
#include "support/scenario.h"

namespace tg {
namespace {

using testing::Scenario;

struct KeyCase {
  KeyEvent key;
  bool upper;  // readKeyUpper rather than readKey
  std::string keyText;
  int keyCode;
  std::string extKeyChar;
};

TEST(KeyReader, FillsTheKeyStateWithOrWithoutLetterConversion) {
  using namespace std::string_literals;
  const KeyCase cases[] = {
      {ordinaryKey('a'), false, "a", 97, ""},
      {ordinaryKey('a'), true, "A", 97, ""},
      {ordinaryKey('Z'), true, "Z", 90, ""},
      {ordinaryKey('5'), true, "5", 53, ""},
      // Every code from 97 up moves down by 32, not only the letters.
      {ordinaryKey('{'), true, "[", 123, ""},
      {ordinaryKey(0xE9), true, "\xC9", 0xE9, ""},
      {ordinaryKey(0xE9), false, "\xE9", 0xE9, ""},
      {ordinaryKey(ascii::Esc), true, "\x1B", 27, ""},
      // Extended keys: code 0 and the scan code; never converted.
      {extendedKey(scan::F1), false, "\0;"s, 59, ";"},
      {extendedKey(scan::CtrlRight), true, "\0t"s, 116, "t"},
      {extendedKey(scan::ShiftF10), true, "\0]"s, 93, "]"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(keyName(c.key) + (c.upper ? " upper" : " as typed"));
    Scenario s;
    s.platform.pushKey(c.key);
    if (c.upper) {
      readKeyUpper(s.program);
    } else {
      readKey(s.program);
    }
    EXPECT_EQ(s.program.keys.keyText, c.keyText);
    EXPECT_EQ(s.program.keys.keyCode, c.keyCode);
    EXPECT_EQ(s.program.keys.extKeyChar, c.extKeyChar);
  }
}

TEST(KeyReader, ShowsTheIndicatorAndTheDateOnRow3) {
  Scenario s;
  s.sheet().recalcIndicator = "RECALC";
  s.keys({"x"});
  readKey(s.program);
  EXPECT_EQ(s.text(3, 50, 18), "RECALC  03-15-1991");
  EXPECT_EQ(s.foreground(3, 50), 7);
  EXPECT_EQ(s.background(3, 58), 0);
}

}  // namespace
}  // namespace tg
