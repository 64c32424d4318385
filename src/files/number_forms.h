// Number texts of the file formats: a sign position (blank or "-") and the
// digits, without a "0" before the decimal point. The native file adds one
// trailing blank to each; the Lotus reader stores them as cell texts. Pure.
#pragma once

#include <string>

namespace tg {

// " 123", "-5", " 0".
std::string integerText(long value);
// The value rounded to `digits` significant digits (a dropped 5 rounds up),
// trailing zeros dropped: " 1234.5", " .25", "-3"; beyond the fixed form
// " 1.5E+20". Only for finite values.
std::string decimalText(double value, int digits);

}  // namespace tg
