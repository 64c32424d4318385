// Compiling a formula text (compiled_formula.h): the evaluation walk's
// reading of the text (expression_walk.cpp, with the readers of its
// handlers: arguments.cpp, references.cpp, the @functions, steam_call.cpp)
// done once, with the same readers (formula_grammar.h) and the evaluator's
// own reduction (evaluator.h). Pure.
#pragma once

#include <string_view>

#include "formula/compiled_formula.h"

namespace tg {

// `formula` as a cell stores it. False where the text alone makes the walk
// fail, so that the walk evaluates it and reports what it reports; `out`
// is then unspecified.
bool compileFormula(std::string_view formula, CompiledFormula& out);

}  // namespace tg
