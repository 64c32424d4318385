// The curve-fit state that @CURVE reads; the Data menu fills it.
#pragma once

#include <vector>

namespace tg {

struct FitState {
  bool fitCurrent = false;
  int fitDegree = 0;
  int fitType = 1;
  std::vector<float> fitCoefficients;  // c1 .. c(m+1)
};

}  // namespace tg
