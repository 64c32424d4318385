// Compiling a formula text (compiled_formula.h): the evaluation walk's
// reading of the text (expression_walk.cpp, with the readers of its
// handlers: arguments.cpp, references.cpp, the @functions, steam_call.cpp)
// done once, with the same readers (formula_grammar.h) and the evaluator's
// own reduction (evaluator.h). Pure.
#pragma once

#include <string_view>

#include "formula/compiled_formula.h"

namespace tg {

// `formula` as a cell stores it, its instructions and calls appended to
// `out` (a call's index counts from the first call appended). False where
// the text alone makes the walk fail, so that the walk evaluates it and
// reports what it reports; what was appended is then to be dropped.
bool compileFormula(std::string_view formula, CompiledCode& out);

}  // namespace tg
