// Number texts: a sign position (blank or "-"), the significant digits in
// fixed form without a "0" before the point (" 1234.5", " .25", "-3") or in
// the E form beyond it (" 1.5E+20"). Formula results, the files' numbers and
// the reports all write numbers so. Digits are rounded by decimal_rounding.h.
// Pure.
#pragma once

#include <string>

namespace tg {

// A single-precision value with at most 7 significant digits. The same
// text as decimalText(value, 7), made without its general rounding where
// a double's arithmetic decides the digits for certain.
std::string numberText(float value);

// A formula's result as its cell shows it: the number text right-aligned
// in ten characters (padCellText), and the number that text reads as, the
// textValue of it, worked out from the digits where they allow.
struct FormulaCellText {
  std::string text;
  double value = 0;
};
FormulaCellText formulaCellText(float value);
// A finite value with at most `digits` significant digits (the Lotus
// reader's 16 for doubles).
std::string decimalText(double value, int digits);
// A whole number: " 123", "-5", " 0".
std::string integerText(long value);
// A number as the program prints it on screen: its number text and one
// trailing blank (" 1.1 ", " 11 ").
inline std::string printedNumber(float value) { return numberText(value) + " "; }

}  // namespace tg
