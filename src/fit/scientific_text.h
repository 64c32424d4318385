// The number pattern "##.#####^^^^" of the fit's values table: a sign
// position (blank or "-"), one digit, the point, five decimals, "E", the
// exponent's sign and two exponent digits, twelve characters in all
// (" 1.23457E+06"). The value is rounded to six significant digits of its
// exact binary value, a dropped 5 rounding away from zero as everywhere in
// the program. Pure; the free-form number text is sheet/number_text.h.
#pragma once

#include <string>

namespace tg {

inline constexpr std::size_t kScientificWidth = 12;

// A value that is not finite, which no fit produces, shows as "ERROR"
// right-aligned in the field.
std::string scientificText(float value);

}  // namespace tg
