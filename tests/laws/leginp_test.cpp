/*
 * Dirties entries of several kinds in the global LEGINP, then checks that reset_leginp restores
 * zeros, 50 blanks, tolerance 1.0e-4 and 30 iterations.
 */
#include <gtest/gtest.h>

#include "laws/leginp.h"

TEST(Leginp, ResetGivesStartState) {
  LEGINP.NINP(2) = 5;
  LEGINP.DAL(10, 30, 40, 4) = 1.5f;
  LEGINP.FILEIN(3, 1) = "legge.bin";
  LEGINP.NR_TOLL = 0.5f;
  LEGINP.NR_MAXIT = 3;
  reset_leginp();
  EXPECT_EQ(LEGINP.NINP(2), 0);
  EXPECT_EQ(LEGINP.DAL(10, 30, 40, 4), 0.0f);
  EXPECT_EQ(LEGINP.FILEIN(3, 1).view(), std::string(50, ' '));
  EXPECT_FLOAT_EQ(LEGINP.NR_TOLL, 1.0e-4f);
  EXPECT_EQ(LEGINP.NR_MAXIT, 30);
}
