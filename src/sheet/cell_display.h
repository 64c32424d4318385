// The display rules of the five format codes: how a cell's text turns into
// the 11 characters (or the run-on label) that the screen and the printer
// show. Pure.
#pragma once

#include <optional>
#include <string>

namespace tg {

// The three number patterns and the exponent pattern, each 11 characters
// (a 10-character field and one blank).
std::string patternComma2(double value);  // "###,###.## "
std::string patternComma0(double value);  // "##,###,### "
std::string patternFixed3(double value);  // "######.### "
std::string patternExponent(double value);  // "##.###^^^^ "

// The numeric form of `text` under `format`, or nothing when the cell shows
// as a label (texts not starting with + , - . / or a digit; GENERAL texts of
// ten characters or less, or reading as 0; numbers too large for a double).
std::optional<std::string> numericDisplay(const std::string& text, int format);

}  // namespace tg
