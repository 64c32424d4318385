// Reading the terminal's device-attributes answer for sixel support.
#include "platform/devices/device_attributes.h"

#include <gtest/gtest.h>

#include <string>

namespace tg {
namespace {

TEST(DeviceAttributesTest, AttributeFourAfterTheClassMeansSixel) {
  struct Case {
    std::string bytes;
    bool found, sixel;
    std::size_t begin, end;
  } cases[] = {
      {"\x1b[?1;2;4c", true, true, 0, 9},
      {"\x1b[?62;4;6;22c", true, true, 0, 13},
      {"\x1b[?64;1;2;6;9;15;18;21;22c", true, false, 0, 26},
      {"\x1b[?1;2c", true, false, 0, 7},
      {"\x1b[?4;6c", true, false, 0, 7},     // 4 as the class is a terminal family
      {"\x1b[?62;14;44c", true, false, 0, 12},
      {"\x1b[?6c", true, false, 0, 5},
      // keys typed around the answer
      {"ab\x1b[?1;2;4cde", true, true, 2, 11},
      {"\x1b[A\x1b[?1;4c", true, true, 3, 10},
      // not an answer, or not all of it yet
      {"", false, false, 0, 0},
      {"\x1b[?62;4", false, false, 0, 0},
      {"\x1b[?1;x;4c", false, false, 0, 0},
      {"\x1b[?1;x\x1b[?1;4c", true, true, 6, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.substr(c.bytes.find('[') + 1));
    std::optional<DeviceAttributes> answer = findDeviceAttributes(c.bytes);
    ASSERT_EQ(answer.has_value(), c.found);
    if (!answer) continue;
    EXPECT_EQ(answer->sixel, c.sixel);
    EXPECT_EQ(answer->begin, c.begin);
    EXPECT_EQ(answer->end, c.end);
  }
}

}  // namespace
}  // namespace tg
