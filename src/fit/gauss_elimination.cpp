#include "fit/gauss_elimination.h"

#include <cmath>
#include <utility>

namespace tg {

namespace {

struct Pivot {
  int row = 0, col = 0;
  double magnitude = 0;
};

Pivot largestRemaining(const SmallMatrix& a, int k) {
  Pivot p{k, k, -1};
  for (int r = k; r < a.rows(); ++r) {
    for (int c = k; c < a.cols(); ++c) {
      const double m = std::fabs(a(r, c));
      if (m > p.magnitude) p = {r, c, m};
    }
  }
  return p;
}

void swapRows(SmallMatrix& m, int r1, int r2) {
  if (r1 == r2) return;
  for (int c = 0; c < m.cols(); ++c) std::swap(m(r1, c), m(r2, c));
}

void swapColumns(SmallMatrix& m, int c1, int c2) {
  if (c1 == c2) return;
  for (int r = 0; r < m.rows(); ++r) std::swap(m(r, c1), m(r, c2));
}

}  // namespace

bool solveCompletePivoting(SmallMatrix a, SmallMatrix& b, double relativeTolerance) {
  const int n = a.rows();
  std::array<int, kMaxUnknowns> unknownAt{};  // which unknown column k now holds
  for (int k = 0; k < n; ++k) unknownAt[static_cast<std::size_t>(k)] = k;

  double largest = 0;
  for (int k = 0; k < n; ++k) {
    const Pivot p = largestRemaining(a, k);
    if (k == 0) largest = p.magnitude;
    // NaN fails this test too.
    if (!(p.magnitude > relativeTolerance * largest) || !(p.magnitude > 0)) return false;
    swapRows(a, k, p.row);
    swapRows(b, k, p.row);
    swapColumns(a, k, p.col);
    std::swap(unknownAt[static_cast<std::size_t>(k)], unknownAt[static_cast<std::size_t>(p.col)]);

    const double pivot = a(k, k);
    for (int c = k; c < n; ++c) a(k, c) /= pivot;
    for (int c = 0; c < b.cols(); ++c) b(k, c) /= pivot;
    for (int r = k + 1; r < n; ++r) {
      const double f = a(r, k);
      if (f == 0) continue;
      for (int c = k; c < n; ++c) a(r, c) -= f * a(k, c);
      for (int c = 0; c < b.cols(); ++c) b(r, c) -= f * b(k, c);
    }
  }

  for (int k = n - 1; k >= 0; --k) {
    for (int j = k + 1; j < n; ++j) {
      const double f = a(k, j);
      for (int c = 0; c < b.cols(); ++c) b(k, c) -= f * b(j, c);
    }
  }

  // Row k of B holds the unknown that column k held; put them back in order.
  SmallMatrix solution(b.rows(), b.cols());
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < b.cols(); ++c) solution(unknownAt[static_cast<std::size_t>(k)], c) = b(k, c);
  b = solution;
  return true;
}

}  // namespace tg
