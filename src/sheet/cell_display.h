// The display rules of the five format codes: how a cell's text turns into
// the 11 characters (or the run-on label) that the screen and the printer
// show. Pure.
#pragma once

#include <optional>
#include <string>

#include "sheet/sheet.h"

namespace tg {

// The three number patterns and the exponent pattern, each 11 characters
// (a 10-character field and one blank).
std::string patternComma2(double value);  // "###,###.## "
std::string patternComma0(double value);  // "##,###,### "
std::string patternFixed3(double value);  // "######.### "
std::string patternExponent(double value);  // "##.###^^^^ "

// How many characters of a label of `length` characters show, on screen and
// on paper: a longer label runs on over the empty cells to its right (11
// columns each; columns after lastCol count as empty) and is cut where the
// first cell that holds something (a formula, or a text that is not blank)
// begins, so it never hides part of it. The row's end is the caller's.
std::size_t labelRunOn(const Sheet& sheet, int row, int col, std::size_t length, int lastCol);

// The pattern a numeric cell shows through, and the value it is given: the
// double the text reads as, rounded to single precision for "##,###,### ".
// The screen, the printer and the writers of other programs' files (which
// give each number the format that shows the same digits) share it.
enum class NumberPattern { Comma2, Comma0, Fixed3, Exponent };
struct NumericForm {
  NumberPattern pattern;
  double value;
};

// Nothing when the cell shows as a label (texts not starting with + , - . /
// or a digit; GENERAL texts of ten characters or less, or reading as 0;
// numbers too large for a double).
std::optional<NumericForm> numericForm(const std::string& text, int format);

// The 11 characters of numericForm's pattern, or nothing for a label.
std::optional<std::string> numericDisplay(const std::string& text, int format);

// Drawing leaves two marks on the sheet (screen/draw.cpp), kept because
// saved sheets and the status line have always shown them. A short label
// (as a Lotus file gives it) is padded to ten once drawn, so the status line
// and a save show it right-aligned, as the screen does.
void padShownLabel(std::string& text);
// A bare 0 ("0", "        0") or empty text shows as an empty cell and
// becomes one (ten blanks) when the window is redrawn.
void blankZeroOrEmptyText(std::string& text);
// Whether two texts differ by those marks alone: the screen shows them the
// same, so no command changed the cell (sheet history).
bool sameOnceDrawn(const std::string& a, const std::string& b);

}  // namespace tg
