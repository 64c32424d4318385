// The point-symbol macro interpreter: the four symbols of the graphs drawn
// from a point, and the language's rules and refusals.
#include "platform/graphics/draw_macro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/failure.h"

namespace tg {
namespace {

constexpr PixelPoint kAt{100, 100};

struct SymbolCase {
  const char* name;
  const char* macro;
  std::vector<PixelPoint> on;   // corners and edges the shape must have
  std::vector<PixelPoint> off;  // the point itself and what lies outside
};

TEST(DrawMacroTest, TheGraphSymbolsStartAndEndAtThePoint) {
  const SymbolCase cases[] = {
      {"rectangle", "BU2R4D4L8U4R4BD2",
       {{96, 98}, {104, 98}, {104, 102}, {96, 102}, {100, 98}, {100, 102}, {96, 100}, {104, 100}},
       {{100, 100}, {95, 98}, {105, 102}, {100, 97}, {100, 103}}},
      {"triangle", "BD3L6M+6,-6M+6,+6L6BU3",
       {{94, 103}, {100, 97}, {106, 103}, {100, 103}, {97, 100}, {103, 100}},
       {{100, 100}, {100, 96}, {93, 103}, {107, 103}, {100, 104}}},
      {"diamond", "BD4M+6,-4M-6,-4M-6,+4M+6,+4BU4",
       {{100, 104}, {106, 100}, {100, 96}, {94, 100}, {103, 102}, {97, 98}},
       {{100, 100}, {107, 100}, {93, 100}, {100, 95}, {100, 105}}},
      {"six sides", "BD3M+5,-2U3M-5,-2M-5,+2D3M+5,+2BU3",
       {{100, 103}, {105, 101}, {105, 98}, {100, 96}, {95, 98}, {95, 101}, {105, 100}, {95, 99}},
       {{100, 100}, {106, 100}, {94, 100}, {100, 95}, {100, 104}}},
  };
  for (const SymbolCase& c : cases) {
    SCOPED_TRACE(c.name);
    GraphicsScreen screen;
    EXPECT_EQ(drawMacro(screen, kAt, c.macro), kAt);
    for (PixelPoint p : c.on) EXPECT_TRUE(screen.pixel(p.x, p.y)) << p.x << "," << p.y;
    for (PixelPoint p : c.off) EXPECT_FALSE(screen.pixel(p.x, p.y)) << p.x << "," << p.y;
  }
}

TEST(DrawMacroTest, MovesDrawUnlessAfterB) {
  struct Case {
    const char* macro;
    PixelPoint end;
    int pixels;  // how many the macro sets
  } cases[] = {
      {"R5", {105, 100}, 6},
      {"BR5", {105, 100}, 0},
      {"BR5L5", {100, 100}, 6},  // B holds for one move only
      {"U", {100, 99}, 2},       // the count defaults to 1
      {"d 2 ; l2", {98, 102}, 5},
      {"M+3,-4", {103, 96}, 5},
      {"M-3,+4", {97, 104}, 5},
      {"BM10,20", {10, 20}, 0},  // no sign: an absolute position
      {"M 100,103", {100, 103}, 4},
      {"", {100, 100}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.macro);
    GraphicsScreen screen;
    EXPECT_EQ(drawMacro(screen, kAt, c.macro), c.end);
    int count = 0;
    for (int y = 0; y < kGraphicsHeight; ++y)
      for (int x = 0; x < kGraphicsWidth; ++x) count += screen.pixel(x, y);
    EXPECT_EQ(count, c.pixels);
  }
}

TEST(DrawMacroTest, ABadMacroIsAnIllegalCallAndDrawsNothing) {
  for (const char* macro : {"R2X", "R2U-2", "M+1", "M+1,", "M,2", "R2B", "R99999", "R2 C3"}) {
    SCOPED_TRACE(macro);
    GraphicsScreen screen;
    const GraphicsScreen before = screen;
    try {
      drawMacro(screen, kAt, macro);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), 5);
    }
    EXPECT_EQ(screen.pixels(), before.pixels());
  }
}

}  // namespace
}  // namespace tg
