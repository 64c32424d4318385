// The fault checks shared by every turbine function.
#include "engineering/turbine_faults.h"

#include <cmath>

namespace tg {

namespace {

constexpr int kMaxPasses = 50;

}  // namespace

void failTurbine(TurbineOutcome::Kind kind) { throw TurbineFault{kind}; }

void failBucketLength(float bucketLength) {
  throw TurbineFault{TurbineOutcome::Kind::BucketLengthUnavailable, bucketLength};
}

double turbineArgument(const TurbineCall& call, int n) {
  // Testing n < 1 first keeps a negative n from reaching the cast to an unsigned size. With 4
  // arguments, n = 4 reads args[3] and n = 5 is an Error.
  if (n < 1 || static_cast<std::size_t>(n) > call.args.size()) failTurbine(TurbineOutcome::Kind::Error);
  return checked(call.args[n - 1]);
}

double checked(double x) {
  if (!std::isfinite(x)) failTurbine(TurbineOutcome::Kind::EvaluationError);
  return x;
}

double checkedQuotient(double numerator, double denominator) {
  // Negative zero compares equal to 0 and stops here too. A NaN divisor passes this test, but its
  // quotient is NaN and checked rejects it.
  if (denominator == 0) failTurbine(TurbineOutcome::Kind::EvaluationError);
  return checked(numerator / denominator);
}

double checkedLog(double x) {
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negative numbers.
  if (!(x > 0)) failTurbine(TurbineOutcome::Kind::EvaluationError);
  return checked(std::log(x));
}

double checkedPowerOfTen(double exponent) { return checked(std::pow(10.0, exponent)); }

void PassCounter::count() {
  if (++passes_ > kMaxPasses) failTurbine(TurbineOutcome::Kind::Error);
}

TurbineOutcome guardTurbine(double (*compute)(const TurbineCall&), const TurbineCall& call) {
  try {
    const float value = static_cast<float>(compute(call));
    // A finite double can still overflow the single the cell holds.
    if (!std::isfinite(value)) return {TurbineOutcome::Kind::EvaluationError};
    return {TurbineOutcome::Kind::Value, value};
  } catch (const TurbineFault& fault) {
    // Only a TurbineFault becomes an outcome; any other exception passes through to the caller.
    // The length stays 0 unless failBucketLength threw.
    return {fault.kind, 0, fault.bucketLength};
  }
}

}  // namespace tg
