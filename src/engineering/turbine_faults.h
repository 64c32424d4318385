// How a turbine computation gives up. The correlations work in double and
// throw a TurbineFault as soon as an intermediate goes wrong; the guard at
// the function table turns it into the call's outcome, so neither a NaN nor
// an infinity can leave as a value.
#pragma once

#include <array>

#include "engineering/turbine_functions.h"

namespace tg {

struct TurbineFault {
  TurbineOutcome::Kind kind;
  float bucketLength = 0;
};

[[noreturn]] void failTurbine(TurbineOutcome::Kind kind);
// No exhaust-loss curve for this last-stage bucket length.
[[noreturn]] void failBucketLength(float bucketLength);

// Argument n (counted from 1) of the call; a call short of it is an error.
double turbineArgument(const TurbineCall& call, int n);

// Arguments 1..N, indexed as written (element 0 unused).
template <int N>
std::array<double, N + 1> turbineArguments(const TurbineCall& call) {
  std::array<double, N + 1> a{};
  for (int n = 1; n <= N; ++n) a[n] = turbineArgument(call, n);
  return a;
}

// Every intermediate passes one of these: a non-finite number, a zero
// divisor or the logarithm of a non-positive number is an evaluation error.
double checked(double x);
double checkedQuotient(double numerator, double denominator);
double checkedLog(double x);
double checkedPowerOfTen(double exponent);

// The iterating functions allow 50 passes; the 51st is an error.
class PassCounter {
 public:
  void count();

 private:
  int passes_ = 0;
};

// Runs a computation and wraps its result or its fault as an outcome.
TurbineOutcome guardTurbine(double (*compute)(const TurbineCall&), const TurbineCall& call);

}  // namespace tg
