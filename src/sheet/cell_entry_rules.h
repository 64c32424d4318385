// What typing stores in a cell, apart from the prompts that collect the
// text: the character a typed key gives, the label or number entry with its
// format rule, and the formula entry. The prompts are in input/ (the line
// editor, cell_entry, formula_entry); the batch run's --set types through
// these same rules without a prompt. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sheet/sheet.h"

namespace tg {

// The character a typed code gives at a prompt: with letterShift 32 every
// code above 96 loses 32 (letters become capitals); at the FORMULA prompt
// a blank gives nothing.
std::optional<char> typedCharacter(unsigned char code, int letterShift, bool formula);

// A text typed on the sheet is a formula when it starts with "+", "-" or
// "." (the keys that open the FORMULA prompt).
bool startsFormula(std::string_view text);

// A text as the FORMULA prompt takes it when typed: capitals, no blanks.
std::string typedFormula(std::string_view text);

// A label or number entered into (row, col): the formula goes, the text is
// right-aligned to ten characters, the cell turns GENERAL unless the text
// reads as a number (or is blank) or the cell is HIDE; the used extent
// covers the cell and the indicator shows RECALC. Colour and format stay
// otherwise.
void storeLabelOrNumber(Sheet& sheet, int row, int col, const std::string& text);

// A formula entered into (row, col): stored, the used extent covers the
// cell and the indicator shows RECALC. The cell's text and attribute stay;
// evaluating it is the caller's.
void storeFormula(Sheet& sheet, int row, int col, const std::string& formula);

}  // namespace tg
