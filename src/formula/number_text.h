// The text form of a single-precision number: a sign character (blank or
// "-"), at most 7 significant digits, fixed form without a leading "0" or
// the E form. Used for formula results, files and reports. Pure.
#pragma once

#include <string>

namespace tg {

std::string numberText(float value);
// A number as the program prints it on screen: its number text and one
// trailing blank (" 1.1 ", " 11 ").
inline std::string printedNumber(float value) { return numberText(value) + " "; }

}  // namespace tg
