// The texts of a graph's axes: the "##.##" tick labels and the
// power-of-ten scale notes. Pure; render_graph.h places them.
#pragma once

#include <string>

namespace tg {

// The numeric picture "##.##": two integer places (a minus sign takes
// one), two decimals, the value rounded with halves away from zero and
// right-aligned in five characters (" 0.78", "10.00", "-3.50"); a value
// that rounds to zero shows no sign. A value that does not fit is printed
// whole after a "%": its number text, as the sheet shows numbers, without
// the blank that stands for a plus sign ("%123.456", "%-10", "%1E+08").
std::string tickLabel(float value);

// The power of ten the tick labels of an axis are given in: the whole part
// of log10 |axisMax|, in single precision; 0 for a maximum of exactly 0.
int scaleExponent(float axisMax);
// "X-scale Times 10E" and the exponent right-aligned in three characters.
std::string scaleNote(char axis, int exponent);

}  // namespace tg
