#include "fit/fit_state.h"

#include <algorithm>

namespace tg {

int fitCount(const FitTable& table) {
  const float count = table[0];
  if (!(count >= 1)) return 0;  // also NaN
  return count >= kFitTableRows - 1 ? kFitTableRows - 1 : static_cast<int>(count);
}

std::span<const float> fitValues(const FitTable& table) {
  return std::span<const float>(table).subspan(1, static_cast<std::size_t>(fitCount(table)));
}

bool setFitValues(FitTable& table, std::span<const float> values) {
  if (values.size() > kFitTableRows - 1) return false;
  std::copy(values.begin(), values.end(), table.begin() + 1);
  table[0] = static_cast<float>(values.size());
  return true;
}

}  // namespace tg
