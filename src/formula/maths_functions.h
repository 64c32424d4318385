// The computations of the numeric @functions over their argument values, in
// single precision: every intermediate is rounded to a single and checked
// (fault_check.h), so a logarithm of 0 or an overflow is a fault, never a
// NaN. The dispatch table names them; numeric_functions.cpp reads the
// arguments and stores the value.
#pragma once

#include <span>

namespace tg {

using Arguments = std::span<const float>;

double exponential(Arguments a);          // @EXP
double wholePart(Arguments a);            // @INT: largest whole number not above x
double naturalLogarithm(Arguments a);     // @LN(
double decimalLogarithm(Arguments a);     // @LOG
double sine(Arguments a);                 // @SIN
double cosine(Arguments a);               // @COS
double tangent(Arguments a);              // @TAN
double absoluteValue(Arguments a);        // @ABS
double squareRoot(Arguments a);           // @SQRT
double arcSine(Arguments a);              // @ARCSIN
double arcCosine(Arguments a);            // @ARCCOS
double arcTangent(Arguments a);           // @ARCTAN
double degreesToRadians(Arguments a);     // @RADIANS
double radiansToDegrees(Arguments a);     // @DEGREES
double fahrenheitToCelsius(Arguments a);  // @F_TO_C
double celsiusToFahrenheit(Arguments a);  // @C_TO_F
double roundToPower(Arguments a);         // @ROUND(x, n): to a multiple of 10^n
double linearInterpolation(Arguments a);  // @LINEAR(x, x1, y1, x2, y2)
double frictionFactor(Arguments a);       // @FF(roughness, diameter, Reynolds number)

}  // namespace tg
