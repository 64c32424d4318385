// Small checks that file and device tests share: the number of the Failure
// a call throws, and how many descriptors the process has open (nothing
// may be left open by a failure).
#pragma once

#include <filesystem>

#include "platform/failure.h"

namespace tg::testing {

// The number of the Failure that `f` throws; 0 when it throws none.
template <typename F>
int failureOf(F&& f) {
  try {
    f();
  } catch (const Failure& failure) {
    return failure.number();
  }
  return 0;
}

inline int openDescriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

}  // namespace tg::testing
