// The headless platform keeps the graphics screen it was shown, and shows
// it until a key wait returns a key.
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "platform/key_names.h"

namespace tg {
namespace {

TEST(HeadlessGraphicsTest, ThePictureStaysUntilAKeyAndIsKeptAfter) {
  HeadlessPlatform platform;
  EXPECT_FALSE(platform.lastGraphics());
  GraphicsScreen screen;
  screen.setPixel(1, 2);
  platform.showGraphics(screen);
  screen.setPixel(3, 4);  // drawing after showing changes nothing shown
  EXPECT_TRUE(platform.graphicsShown());

  platform.pushIdle(1);
  platform.keys({"Enter"});
  EXPECT_FALSE(platform.waitKey(std::chrono::milliseconds(1000)));  // a timeout keeps it
  EXPECT_TRUE(platform.graphicsShown());
  EXPECT_TRUE(platform.waitKey(std::chrono::milliseconds(1000)));
  EXPECT_FALSE(platform.graphicsShown());
  ASSERT_TRUE(platform.lastGraphics());
  EXPECT_TRUE(platform.lastGraphics()->pixel(1, 2));
  EXPECT_FALSE(platform.lastGraphics()->pixel(3, 4));
}

}  // namespace
}  // namespace tg
