// The fitted curve taken at a point, as @CURVE gives it: u = x for the fit
// types 1 and 3 and LN(x) for 2 and 4; s = c1 + c2 u + ... + cm u^(m-1),
// every step rounded to single precision; EXP(s) for the types 3 and 4. The
// fit's values table and its graph use the same routine, so they show what
// @CURVE would. Faults (a logarithm of a value not above 0, a step beyond
// the single range) are reported, never a NaN or an infinity. Pure.
#pragma once

#include <optional>
#include <span>

#include "fit/fit_state.h"

namespace tg {

// The curve of the type and the coefficients c1..cm at x; empty on a fault.
std::optional<float> evaluateCurve(int type, std::span<const float> coefficients, float x);
// The sum s alone, before EXP: the polynomial in the fitted variable.
std::optional<float> curveSum(int type, std::span<const float> coefficients, float x);

// True when the state holds a current fit that @CURVE may use.
bool fitReady(const FitState& fit);

enum class CurveValueKind {
  Value,
  NotAllDataDefined,  // no current fit: " Not all data defined "
  Fault,              // the formula engine's run-time fault ("Evaluation error")
};

struct CurveValue {
  CurveValueKind kind = CurveValueKind::Value;
  float value = 0;
};

CurveValue curveValue(const FitState& fit, float x);

}  // namespace tg
