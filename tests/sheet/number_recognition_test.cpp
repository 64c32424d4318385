// The program's rules for a text that looks like a number.
#include "sheet/number_recognition.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(NumberRecognition, ThreeRules) {
  const struct {
    const char* text;
    bool startsLike, readsAs, whole;
  } cases[] = {
      {"      12.5", true, true, true},
      {"  -3", true, true, true},
      {"1.5E3", true, true, true},
      {"2D2", true, true, true},
      {"1e3", true, false, true},  // a reference does not take a lower-case e
      {" 1.234568E+07 ", true, false, true},  // a blank after it ends a reference's number
      {"12 PUMPS", true, false, false},
      {"12 5", true, false, false},
      {"1,000", true, false, false},
      {"/5", true, false, false},
      {".", true, true, false},
      {"-", true, true, false},
      {"1E", true, true, false},
      {"1.2.3", true, true, false},
      {"Total", false, false, false},
      {"  no calc ", false, false, false},
      {"          ", false, false, false},
      {"", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(startsLikeNumber(c.text), c.startsLike);
    EXPECT_EQ(readsAsNumber(c.text), c.readsAs);
    EXPECT_EQ(isWholeNumber(c.text), c.whole);
  }
}

}  // namespace
}  // namespace tg
