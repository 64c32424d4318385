// Whether a cell's text looks like a number, by the two rules the program
// uses (textValue, in text_value.h, gives the number itself). Pure.
#pragma once

#include <optional>
#include <string>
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

// A text that is wholly one number of a finite value ("1e-05", " 2400 ",
// "-2.5E+2") as the sheet stores a typed number: without the blanks around
// it and with a capital exponent letter, which references read. Nothing for
// any other text. Files of other programs and the batch run's input read
// their numbers so.
std::optional<std::string> storedNumberText(std::string_view text);

// A label read from another program's file that starts like a number
// ("5-10", "12/31/89", "2nd stage HP turbine") would show as the number it
// starts with. A non-breaking blank (code page 437's 255), which shows as a
// blank but is none for the rules above, is put in front of such a text, so
// that it shows as its text and a reference reads it as a label (EMPTY
// CELL), as in the file it came from; a text that starts with such a blank
// of its own is marked too. Writers of other programs' files leave the mark
// out again, and only the mark.
constexpr char kLabelMark = '\xFF';
std::string keptAsLabel(std::string text);
// The text without the label mark keptAsLabel put in front of it.
std::string withoutLabelMark(std::string_view text);

}  // namespace tg
