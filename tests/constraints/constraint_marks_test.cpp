// Each open sheet keeps its own constraint marks of the shared option rows:
// a pass for one sheet never shows in another, a pass without a sheet marks
// the row itself, and a sheet's marks go when it frees them.
#include <gtest/gtest.h>

#include "dproc/uni/constraints/constraint_marks.h"

namespace {

TEST(ConstraintMarks, AreKeptPerSheet) {
  OPTIONITEM row{};
  OPTIONITEM other{};
  SESSIONWORK first{};
  SESSIONWORK second{};
  {
    ActiveConstraintMarks marks(&first);
    SetRowConstrained(&row, 1);
    EXPECT_EQ(RowConstrained(&row), 1);
    EXPECT_EQ(RowConstrained(&other), 0);
  }
  EXPECT_EQ(row.constrained, 0) << "the shared row is untouched";
  {
    ActiveConstraintMarks marks(&second);
    EXPECT_EQ(RowConstrained(&row), 0) << "another sheet does not see the first one's mark";
    SetRowConstrained(&other, 1);
    {
      // A nested scope for the first sheet, then back to the second.
      ActiveConstraintMarks inner(&first);
      EXPECT_EQ(RowConstrained(&row), 1);
      EXPECT_EQ(RowConstrained(&other), 0);
    }
    EXPECT_EQ(RowConstrained(&other), 1);
    SetRowConstrained(&other, 0);
    EXPECT_EQ(RowConstrained(&other), 0);
  }

  // Without a sheet the row's own field is the mark.
  SetRowConstrained(&row, 1);
  EXPECT_EQ(row.constrained, 1);
  EXPECT_EQ(RowConstrained(&row), 1);
  {
    ActiveConstraintMarks none(nullptr);
    EXPECT_EQ(RowConstrained(&row), 1);
  }

  FreeSessionConstraintMarks(&first);
  FreeSessionConstraintMarks(&second);
  EXPECT_EQ(first.constraintMarks, nullptr);
  {
    ActiveConstraintMarks marks(&first);
    EXPECT_EQ(RowConstrained(&row), 0) << "freed marks start empty again";
  }
  FreeSessionConstraintMarks(&first);
  FreeSessionConstraintMarks(nullptr);
}

}  // namespace
