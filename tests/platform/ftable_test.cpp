/*
 * Pins down the element order and bounds of a two-dimensional array, and how fixed-length text
 * fits what is assigned to it.
 */
#include <gtest/gtest.h>

#include "platform/ftable.h"
#include "platform/ftext.h"

TEST(FArray, FirstIndexRunsFastestFromItsLowerBound) {
  FArray<float, Dim<1, 3>, Dim<0, 4>> a;
  a(1, 0) = 1;
  a(2, 0) = 2;
  a(1, 1) = 3;
  EXPECT_EQ(a.data()[0], 1);
  EXPECT_EQ(a.data()[1], 2);
  // The first dimension spans 3 elements, so (1, 1) lies at (1 - 1) + 3 * (1 - 0) = 3.
  EXPECT_EQ(a.data()[3], 3);
  EXPECT_EQ(a.size, 15u);
  EXPECT_EQ(a.lbound(2), 0);
  EXPECT_EQ(a.ubound(1), 3);
}

TEST(FText, AssignmentCutsOrPadsWithBlanks) {
  FText<5> t = "ab";
  EXPECT_EQ(t.view(), "ab   ");
  t = "abcdefg";
  EXPECT_EQ(t.view(), "abcde");
  FText<8> u = t;
  EXPECT_EQ(u.view(), "abcde   ");
  EXPECT_EQ(u.trimmed(), "abcde");
  // Character positions count from 1: 'a' is 1, 'b' is 2.
  EXPECT_EQ(u(2), 'b');
}
