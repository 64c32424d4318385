// Gaussian elimination with complete pivoting on small systems.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fit/gauss_elimination.h"

namespace tg {
namespace {

SmallMatrix matrix(int rows, int cols, std::initializer_list<double> cells) {
  SmallMatrix m(rows, cols);
  auto it = cells.begin();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) m(r, c) = *it++;
  return m;
}

// A zero where plain elimination would pivot and the largest element in a
// corner: the row and column exchanges must be undone in the solution.
TEST(GaussElimination, SolvesWithRowAndColumnExchanges) {
  const SmallMatrix a = matrix(3, 3, {0, 2, 1, 1, 0, 0, 3, 1, 10});
  SmallMatrix b = matrix(3, 1, {0 * 1 + 2 * -2 + 1 * 3, 1, 3 * 1 + 1 * -2 + 10 * 3});
  ASSERT_TRUE(solveCompletePivoting(a, b, 1e-12));
  EXPECT_NEAR(b(0, 0), 1, 1e-14);
  EXPECT_NEAR(b(1, 0), -2, 1e-14);
  EXPECT_NEAR(b(2, 0), 3, 1e-14);
}

TEST(GaussElimination, SeveralRightHandSidesGiveTheInverse) {
  const SmallMatrix a = matrix(3, 3, {4, -2, 1, -2, 4, -2, 1, -2, 4});
  SmallMatrix inverse = matrix(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
  ASSERT_TRUE(solveCompletePivoting(a, inverse, 1e-12));
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      double product = 0;
      for (int k = 0; k < 3; ++k) product += a(r, k) * inverse(k, c);
      EXPECT_NEAR(product, r == c ? 1 : 0, 1e-14) << r << "," << c;
    }
  }
}

TEST(GaussElimination, SingularSystems) {
  struct Case {
    const char* what;
    SmallMatrix a;
  };
  const Case cases[] = {
      {"zero", matrix(2, 2, {0, 0, 0, 0})},
      {"dependent rows", matrix(2, 2, {1, 2, 2, 4})},
      // Singular but for the rounding of 1/3.
      {"rounding residue", matrix(2, 2, {1, 1.0 / 3, 3, 1})},
      {"NaN", matrix(2, 2, {1, 0, 0, std::nan("")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallMatrix b = matrix(2, 1, {1, 1});
    EXPECT_FALSE(solveCompletePivoting(c.a, b, 0x1p-40));
  }
}

}  // namespace
}  // namespace tg
