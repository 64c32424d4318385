// textValue as the formula engine reads texts: a cell's text, a number
// literal, an argument, a row number.
#include "sheet/text_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "sheet/round_half_even.h"

namespace tg {
namespace {

TEST(TextValue, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"  -3", -3},
      {"12 5", 125},
      {"1.5E3", 1500},
      {"1,234", 1},
      {"Hello", 0},
      {"", 0},
      {"          ", 0},
      {"  no calc ", 0},
      {"ERROR", 0},
      {"      -.25", -0.25},
      {" 1.234568E+07", 12345680},
      {"2.5D2", 250},
      {"1e-2", 0.01},
      {"+7", 7},
      {".", 0},
      {"1.2.3", 1.2},
      {"-", 0},
      {"3E", 3},
      {"3E+", 3},
      {"(1", 0},
      {"+.5", 0.5},
      {"2d2", 200},
      {"1e", 1},
      {"1E+", 1},
      {"\t7\n", 7},
      {"3e-2", 0.03},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(textValue(c.text), c.value);
  }
}

// textValue reads many numbers without the C library's conversion; the
// result must be strtod's to the last bit, on every shape of number text:
// up to 20 digits, the point anywhere, exponents near and far.
TEST(TextValue, ReadsAsStrtodDoesBitForBit) {
  std::mt19937 rng(26);
  for (int i = 0; i < 200000; ++i) {
    std::string text = rng() % 4 == 0 ? "-" : rng() % 3 == 0 ? " +" : " ";
    const int digits = 1 + static_cast<int>(rng() % 20);
    const int point = static_cast<int>(rng() % static_cast<unsigned>(digits + 2)) - 1;
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + rng() % 10);
    }
    if (rng() % 2 == 0) {
      const int exponent = static_cast<int>(rng() % 80) - 40;
      text += rng() % 2 == 0 ? "E" : "e";
      text += (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
    }
    const double expected = std::strtod(text.c_str(), nullptr);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(textValue(text)), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value, rounded;
  } cases[] = {{2.5, 2},   {3.5, 4}, {2.4999, 2}, {2.5001, 3}, {-2.5, -2},
               {-3.5, -4}, {0.5, 0}, {1.5, 2},    {7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(roundHalfEven(c.value), c.rounded);
  }
}

}  // namespace
}  // namespace tg
