// Cell names: a column letter A..Y, then the row number in decimal from 0
// (A0 is the top left cell, Y75 the bottom right one). Pure.
#pragma once

#include <string>

namespace tg {

inline char columnLetter(int col) { return static_cast<char>('A' + col); }

// "A0" .. "Y75".
inline std::string referenceText(int row, int col) { return columnLetter(col) + std::to_string(row); }

}  // namespace tg
