// Whether a cell's text looks like a number, by the two rules the program
// uses (textValue, in text_value.h, gives the number itself). Pure.
#pragma once

#include <string_view>

namespace tg {

// Its first non-blank character is one of + , - . / or a digit: the display
// and printing show such a text through a number pattern.
bool startsLikeNumber(std::string_view text);

// After its leading blanks only + - . digits and the exponent letters E and
// D: a reference reads such a cell as a number, cell entry keeps its number
// format. A text of blanks alone is no number.
bool readsAsNumber(std::string_view text);

// The whole text, blanks around it aside, is one number as textValue reads
// numbers (numberLength, in text_value.h): "12 PUMPS", "1,000" and "12 5"
// are not.
bool isWholeNumber(std::string_view text);

}  // namespace tg
