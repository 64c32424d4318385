// How any text reads as a number: blanks, tabs and line feeds skipped, then
// the leading number (sign, digits with one point, E or D exponent); 0 when
// there is none. Pure.
#pragma once

#include <cstddef>
#include <string_view>

namespace tg {

double textValue(std::string_view text);

// The length of the number at the very start of the text, nothing skipped:
// a sign, digits with at most one point (at least one digit), and an
// exponent after E or D when digits follow it. 0 when there is none.
std::size_t numberLength(std::string_view text);

}  // namespace tg
