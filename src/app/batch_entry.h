// A text typed into a cell by the batch run (--set, a case of --cases),
// as typing it on the sheet and pressing Enter would, with one difference:
// a text that reads whole as a decimal number is a number (1e-05, -2.4E3,
// " 2400 ", .5), where the sheet would take a lower-case exponent or blanks
// around it for a label and a sign or point in front for the start of a
// formula. So any number a script writes is read as that number.
#pragma once

#include "app/options.h"
#include "formula/formula_engine.h"

namespace tg {

// A number as storedNumberText (sheet/number_recognition.h) gives it; else
// a formula when it starts with "+", "-" or ".", stored and evaluated at
// once on its own as the FORMULA prompt does; else a label or number entry.
void typeIntoCell(FormulaEngine& e, const CellSetting& setting);

}  // namespace tg
