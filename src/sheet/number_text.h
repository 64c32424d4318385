// The text form of a single-precision number: a sign character (blank or
// "-"), at most 7 significant digits, fixed form without a leading "0" or
// the E form. Used for formula results, files and reports. Pure.
#pragma once

#include <string>
#include <string_view>

namespace tg {

std::string numberText(float value);
// The layout every number text of the program shares: `digits` are the
// significant digits without trailing zeros, `leadExponent` the decimal
// exponent of the first one. Fixed form while the value fits in `maxDigits`
// digits (" 1234.5", " .25", "-3"), otherwise the E form (" 1.5E+20").
std::string layoutNumberText(bool negative, std::string_view digits, int leadExponent, int maxDigits);
// A number as the program prints it on screen: its number text and one
// trailing blank (" 1.1 ", " 11 ").
inline std::string printedNumber(float value) { return numberText(value) + " "; }

}  // namespace tg
