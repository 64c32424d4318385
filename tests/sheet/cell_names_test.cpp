#include "sheet/cell_names.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(ReferenceText, ColumnLetterThenRow) {
  EXPECT_EQ(referenceText(0, 0), "A0");
  EXPECT_EQ(referenceText(75, 24), "Y75");
  EXPECT_EQ(referenceText(12, 2), "C12");
}

}  // namespace
}  // namespace tg
