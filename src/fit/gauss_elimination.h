// Gaussian elimination with complete pivoting for the small dense systems of
// the curve fit (at most 11 unknowns), in double precision. The normal
// equations themselves are built in polynomial_least_squares.cpp.
#pragma once

#include <array>
#include <cstddef>

namespace tg {

inline constexpr int kMaxUnknowns = 11;

// A row-major matrix of at most 11 rows and 12 columns (a system and one
// more right-hand side than unknowns), held without allocation.
class SmallMatrix {
 public:
  SmallMatrix(int rows, int cols) : rows_(rows), cols_(cols) {}
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  double& operator()(int r, int c) { return cells_[index(r, c)]; }
  double operator()(int r, int c) const { return cells_[index(r, c)]; }

 private:
  static constexpr int kStride = kMaxUnknowns + 1;
  static std::size_t index(int r, int c) { return static_cast<std::size_t>(r * kStride + c); }
  int rows_;
  int cols_;
  std::array<double, kMaxUnknowns * kStride> cells_{};
};

// Solves A X = B for the square A and the columns of B, which receive the
// solution. At every step the pivot is the element of largest magnitude not
// yet eliminated; its row and column are brought into place, the pivot row
// is divided by it and it is eliminated from the rows below; back
// substitution follows and the unknowns are put back in their first order.
// Returns false (B then undefined) when the largest element left is not
// above `relativeTolerance` times the largest element of A: the system is
// singular to working precision.
bool solveCompletePivoting(SmallMatrix a, SmallMatrix& b, double relativeTolerance);

}  // namespace tg
