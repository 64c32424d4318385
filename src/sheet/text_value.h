// How any text reads as a number: blanks, tabs and line feeds skipped, then
// the leading number (sign, digits with one point, E or D exponent); 0 when
// there is none. Pure.
#pragma once

#include <string_view>

namespace tg {

double textValue(std::string_view text);

}  // namespace tg
