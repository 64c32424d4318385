/*
 * Formats a float by rounding its magnitude once, then appending sign, digits and exponent in
 * field order.
 */
#include "fit/scientific_text.h"

#include <cmath>
#include <cstdlib>

#include "sheet/decimal_rounding.h"

namespace tg {

namespace {

constexpr int kDigits = 6;

}  // namespace

std::string scientificText(float value) {
  if (!std::isfinite(value)) return std::string(kScientificWidth - 5, ' ') + "ERROR";
  const RoundedDigits r = roundToSignificant(std::fabs(static_cast<double>(value)), kDigits);
  const std::string_view digits = r.digits();
  // Negative zero has its sign bit set; the comparison with 0 keeps its sign position blank.
  std::string text(1, std::signbit(value) && value != 0 ? '-' : ' ');
  text.append(digits.substr(0, 1)).append(".").append(digits.substr(1));
  text += r.leadExponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(r.leadExponent);
  // Two digits are enough, since the decimal exponents of nonzero finite floats run from -45 to
  // 38.
  text += static_cast<char>('0' + magnitude / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

}  // namespace tg
