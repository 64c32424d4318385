// Rounding to a whole number with halves going to the even neighbour
// (2.5 gives 2, 3.5 gives 4), as row numbers taken from text are rounded.
// Pure.
#pragma once

namespace tg {

double roundHalfEven(double value);

}  // namespace tg
