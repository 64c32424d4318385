// numberText: a sign character, seven significant digits rounded with a
// dropped 5 going up, fixed form without a leading 0, else the E form.
#include "sheet/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "sheet/sheet.h"
#include "sheet/text_value.h"

namespace tg {
namespace {

struct NumberTextCase {
  float value;
  const char* text;
};

TEST(NumberText, Examples) {
  const NumberTextCase cases[] = {
      {0, " 0"},
      {-0.0f, " 0"},
      {1.0f / 3, " .3333333"},
      {-2.5f, "-2.5"},
      {1234567, " 1234567"},
      {12345678, " 1.234568E+07"},
      {0.0001234f, " .0001234"},
      {1e-8f, " 1E-08"},
      {1e-7f, " .0000001"},
      {1.5e-7f, " 1.5E-07"},
      {1e7f, " 1E+07"},
      {1000000, " 1000000"},
      {6, " 6"},
      {-0.25f, "-.25"},
      {1234.57f, " 1234.57"},
      {3.4e38f, " 3.4E+38"},
      {1.4e-45f, " 1.401298E-45"},
      {-9999999.0f, "-9999999"},
      // Exact ties: the dropped digit is a 5 and nothing follows it.
      {1234567.5f, " 1234568"},
      {1234568.5f, " 1234569"},
      {12345685, " 1.234569E+07"},
      {123456.25f, " 123456.3"},
      {1234.5625f, " 1234.563"},
  };
  for (const NumberTextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numberText(c.value), c.text);
  }
}

// The same rule worked out from the exact decimal expansion of the value.
std::string fromExpansion(float v) {
  std::string text(1, v < 0 ? '-' : ' ');
  if (v == 0) return text + "0";
  char buf[200];
  std::snprintf(buf, sizeof buf, "%.150e", std::fabs(static_cast<double>(v)));
  std::string mantissa(1, buf[0]);
  const char* p = buf + 2;
  while (*p != 'e') mantissa += *p++;
  int exponent = std::atoi(p + 1);
  std::string d = mantissa.substr(0, 7);
  if (mantissa[7] >= '5') {
    int i = 6;
    while (i >= 0 && d[i] == '9') d[i--] = '0';
    if (i < 0) {
      d = "1000000";
      ++exponent;
    } else {
      ++d[i];
    }
  }
  int n = 7;
  while (n > 1 && d[n - 1] == '0') --n;
  d.resize(n);
  const int e = exponent - (n - 1);
  if (e >= -7 && e + n <= 7) {
    const int whole = e + n;
    if (whole <= 0) return text + "." + std::string(-whole, '0') + d;
    std::string s = d.substr(0, std::min(n, whole)) + std::string(std::max(0, whole - n), '0');
    return text + s + (n > whole ? "." + d.substr(whole) : "");
  }
  char e10[16];
  std::snprintf(e10, sizeof e10, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + d.substr(0, 1) + (n > 1 ? "." + d.substr(1) : "") + e10;
}

TEST(NumberText, AgreesWithTheExactExpansionOnRandomSingles) {
  std::mt19937 rng(7);
  for (int i = 0; i < 200000; ++i) {
    const std::uint32_t bits = rng();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v)) continue;
    ASSERT_EQ(numberText(v), fromExpansion(v)) << "bits " << bits;
  }
}

// Singles with few mantissa bits hold most of the exact ties.
TEST(NumberText, AgreesWithTheExactExpansionOnShortMantissas) {
  for (int e = -12; e <= 3; ++e) {
    for (int m = 1000001; m < 1 << 24; m += 977) {
      const float v = std::ldexp(static_cast<float>(m), e);
      ASSERT_EQ(numberText(v), fromExpansion(v)) << m << " * 2^" << e;
    }
  }
}

// A formula cell's text is numberText right-aligned, and the value it keeps
// beside the text is the one textValue reads from it, to the last bit
// (bench/number_text_every_single.cpp checks every single once).
TEST(FormulaCellText, KeepsTheValueItsTextReadsAs) {
  std::mt19937 rng(26);
  auto check = [](float v) {
    const FormulaCellText cell = formulaCellText(v);
    ASSERT_EQ(cell.text, padCellText(numberText(v)));
    ASSERT_EQ(std::bit_cast<std::uint64_t>(cell.value), std::bit_cast<std::uint64_t>(textValue(cell.text)))
        << cell.text;
  };
  for (int i = 0; i < 200000; ++i) {
    const float v = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    if (std::isfinite(v)) check(v);
  }
  for (int e = -12; e <= 3; ++e)
    for (int m = 1000001; m < 1 << 24; m += 977) check(std::ldexp(static_cast<float>(m), e));
}

}  // namespace
}  // namespace tg
